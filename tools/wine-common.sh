# Shared by the headunit script and the test launcher: the environment
# every program of the unit runs with under Wine.

headunit_wine_env() {
    export WINEARCH=win32
    export WINEDEBUG="${WINEDEBUG:--all}"
    # Never offer to download Mono or Gecko: this machine cannot reach them.
    export WINEDLLOVERRIDES="mscoree,mshtml="
    # Code page 949, as on the unit: Wine's system locale, and with it the
    # ANSI and OEM code pages, follows LC_CTYPE at each process start. The
    # Korean locale is the build's own (cmake/HeadUnit.cmake). With LOCPATH
    # set only it and C can be found, and one category naming another
    # locale would leave Wine in C, so messages stay in C and no LC_
    # variable of the caller is kept.
    # shellcheck disable=SC2046
    unset $(env | sed -n 's/^\(LC_[A-Z_]*\)=.*/\1/p')
    export LOCPATH="$HEADUNIT_BUILD/locale"
    export LANG=C
    # Bash applies LC_CTYPE to itself without seeing LOCPATH and warns.
    export LC_CTYPE=ko_KR.UTF-8 2>/dev/null
    # A HOME of our own whose .asoundrc gives Wine one null wave-out device,
    # so the sound paths run without a sound card.
    export HOME="$HEADUNIT_BUILD/home"
    if [ ! -f "$HOME/.asoundrc" ]; then
        mkdir -p "$HOME"
        printf 'pcm.!default { type null }\n' >"$HOME/.asoundrc"
    fi
}
