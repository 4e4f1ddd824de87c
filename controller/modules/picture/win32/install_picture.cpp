#include "install_picture.h"

#include "picture/photo_controller.h"

#include "debug_log.h"
#include "messaging/controller_message_global.h"

namespace picture {

namespace {

class Win32PhotoPorts : public PhotoPorts {
  public:
    explicit Win32PhotoPorts(controller::ConfigStore& store) : m_store(store) {}

    void LookUpWindows() override { controller::g_MessageGlobal.findWindows(); }

    void CopyToAll(uint32_t code, const void* data, uint32_t size) override {
        controller::g_MessageGlobal.copyToAll(code, data, size);
    }

    void WriteSettings() override {
        if (!m_store.Write())
            controller::DebugLog("\n\nCONTROLLER___cannot write the settings file\n");
    }

    void RemoveFile(const std::wstring& path) override { DeleteFileW(path.c_str()); }

  private:
    controller::ConfigStore& m_store;
};

struct PictureModule {
    explicit PictureModule(PictureWiring& wiring)
        : ports(wiring.store), photo(wiring.record, ports) {}

    Win32PhotoPorts ports;
    PhotoController photo;
};

} // namespace

void InstallPicture(controller::ModuleChain& chain, PictureWiring wiring) {
    auto* module = new PictureModule(wiring);
    module->photo.SetGuiToControllerMessage(wiring.msgGuiToController);
    module->photo.SetGlobal(std::move(wiring.global));
    chain.Install(controller::ModuleSlot::kPhoto, &module->photo);
}

} // namespace picture
