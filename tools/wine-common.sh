# Shared by the headunit script and the test launcher: the environment
# every program of the unit runs with under Wine.

headunit_wine_env() {
    export WINEARCH=win32
    export WINEDEBUG="${WINEDEBUG:--all}"
    # Never offer to download Mono or Gecko: this machine cannot reach them.
    export WINEDLLOVERRIDES="mscoree,mshtml="
    # Code page 949, as on the unit.
    export LANG=ko_KR.UTF-8
    # A HOME of our own whose .asoundrc gives Wine one null wave-out device,
    # so the sound paths run without a sound card.
    export HOME="$HEADUNIT_BUILD/home"
    if [ ! -f "$HOME/.asoundrc" ]; then
        mkdir -p "$HOME"
        printf 'pcm.!default { type null }\n' >"$HOME/.asoundrc"
    fi
}
