// The WIC steps under the imaging objects: pixels read from a WIC source
// at a given size, a WIC source over a pixel buffer, and a buffer
// composited into a device context.
#pragma once

#include <ce/imaging.h>

#include "imaging_pixels.h"

#include <wincodec.h>
#include <wrl/client.h>

namespace ce::imaging {

using Microsoft::WRL::ComPtr;

// The largest bitmap the factory makes, in pixels (256 MB of pixels).
constexpr uint64_t kMaxBitmapPixels = 64ull * 1024 * 1024;

WICBitmapInterpolationMode ScalingMode(InterpolationHint hint);

// The source's pixels scaled to width x height as premultiplied BGRA.
HRESULT ReadScaled(IWICImagingFactory* wic, IWICBitmapSource* source, UINT width, UINT height,
                   WICBitmapInterpolationMode mode, PixelBuffer* out);

// A WIC bitmap holding a copy of the buffer.
HRESULT SourceOfBuffer(IWICImagingFactory* wic, const PixelBuffer& buffer,
                       ComPtr<IWICBitmapSource>* out);

// The buffer composited over the device context with its top-left pixel
// at (left, top).
HRESULT BlendInto(HDC hdc, int left, int top, const PixelBuffer& buffer);

// Draws a source scaled into dstRect (the IImage::Draw of every image).
HRESULT DrawSource(IWICImagingFactory* wic, IWICBitmapSource* source, HDC hdc, const RECT* dstRect,
                   const RECT* srcRect);

} // namespace ce::imaging
