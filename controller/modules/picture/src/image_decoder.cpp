#include "picture/image_decoder.h"

#include "picture/picture_fit.h"

#include "fill_area.h"

#include "services/debug_log.h"

namespace picture {

namespace {

template <typename T> void ReleaseInterface(T*& object) {
    if (object != nullptr) {
        object->Release();
        object = nullptr;
    }
}

} // namespace

ImageDecoder::ImageDecoder() {
    // A thread whose COM is already up in the other model (RPC_E_CHANGED_MODE)
    // can still make the factory; only a start of our own is undone.
    m_comStarted = SUCCEEDED(CoInitializeEx(nullptr, 0));
    const HRESULT hr =
        ce::CoCreateInstance(CLSID_ImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                             IID_IImagingFactory, reinterpret_cast<void**>(&m_factory));
    if (FAILED(hr)) {
        controller::DebugLog("CoCreateInstance failed, hr: 0x%08lx\r\n",
                             static_cast<unsigned long>(hr));
        m_factory = nullptr;
    }
}

ImageDecoder::~ImageDecoder() {
    ReleaseInterface(m_factory);
    if (m_comStarted)
        CoUninitialize();
}

bool ImageDecoder::Decode(const std::wstring& path, int width, int height, int angle, HDC surface,
                          uint32_t fill, bool autoOrientation) {
    if (m_factory == nullptr)
        return false;
    IImage* file = nullptr;
    if (FAILED(m_factory->CreateImageFromFile(path.c_str(), &file)))
        return false;
    ImageInfo info = {};
    if (FAILED(file->GetImageInfo(&info))) {
        file->Release();
        return false;
    }
    const int pictureWidth = static_cast<int>(info.Width);
    const int pictureHeight = static_cast<int>(info.Height);
    if (autoOrientation)
        angle = AutoOrientationAngle(pictureWidth, pictureHeight, width, height);
    const FitRect fit = FitPicture(pictureWidth, pictureHeight, width, height, angle);

    IImage* fitted = nullptr;
    if (fit.width > 0 && fit.height > 0)
        fitted = FittedImage(file, fit.width, fit.height, angle);
    file->Release();

    FillArea(surface, width, height, fill);
    if (fitted == nullptr)
        return false;
    const RECT target = {fit.left, fit.top, fit.left + fit.width, fit.top + fit.height};
    const bool drawn = SUCCEEDED(fitted->Draw(surface, &target, nullptr));
    fitted->Release();
    return drawn;
}

IImage* ImageDecoder::FittedImage(IImage* file, int fittedWidth, int fittedHeight, int angle) {
    // Turned sideways, the bitmap is made with the sides swapped so that
    // the turn gives the fitted size.
    const bool sideways = ((angle % 180) + 180) % 180 == 90;
    const UINT bitmapWidth = static_cast<UINT>(sideways ? fittedHeight : fittedWidth);
    const UINT bitmapHeight = static_cast<UINT>(sideways ? fittedWidth : fittedHeight);

    IBitmapImage* bitmap = nullptr;
    if (FAILED(m_factory->CreateBitmapFromImage(file, bitmapWidth, bitmapHeight,
                                                PixelFormatDontCare, InterpolationHintDefault,
                                                &bitmap)))
        return nullptr;

    IBitmapImage* turned = nullptr;
    if (angle != 0) {
        IBasicBitmapOps* ops = nullptr;
        if (SUCCEEDED(
                bitmap->QueryInterface(IID_IBasicBitmapOps, reinterpret_cast<void**>(&ops)))) {
            if (FAILED(ops->Rotate(static_cast<FLOAT>(angle), InterpolationHintNearestNeighbor,
                                   &turned)))
                turned = nullptr;
            ops->Release();
        }
        ReleaseInterface(bitmap);
        if (turned == nullptr)
            return nullptr;
    } else {
        turned = bitmap;
    }

    IImage* image = nullptr;
    if (FAILED(turned->QueryInterface(IID_IImage, reinterpret_cast<void**>(&image))))
        image = nullptr;
    turned->Release();
    return image;
}

} // namespace picture
