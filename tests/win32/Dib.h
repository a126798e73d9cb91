// A picture that GDI draws into, for the tests to read back.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "ReferencePictures.h"
#include "win32/WinApi.h"

// A 32-bit top-down DIB section selected into a memory device context of the screen's.
class Dib {
 public:
  Dib(int32_t width, int32_t height) : width_(width), height_(height) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;  // negative: the first row is the top one
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    bitmap_ = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    bits_ = static_cast<uint32_t*>(bits);
    dc_ = CreateCompatibleDC(nullptr);
    old_ = SelectObject(dc_, bitmap_);
  }
  Dib(const Dib&) = delete;
  Dib& operator=(const Dib&) = delete;
  ~Dib() {
    SelectObject(dc_, old_);
    DeleteDC(dc_);
    DeleteObject(bitmap_);
  }

  HDC Dc() const { return dc_; }
  void Fill(uint32_t pixel) { std::fill(bits_, bits_ + width_ * height_, pixel & 0xffffff); }
  // What GDI has drawn, as the reference pictures hold it: 0xffRRGGBB.
  zorvik::reference::Image Read() const {
    GdiFlush();
    zorvik::reference::Image image{width_, height_,
                                   std::vector<uint32_t>(bits_, bits_ + width_ * height_)};
    for (uint32_t& pixel : image.Pixels) pixel |= 0xff000000u;
    return image;
  }

 private:
  int32_t width_;
  int32_t height_;
  HBITMAP bitmap_;
  uint32_t* bits_;
  HDC dc_;
  HGDIOBJ old_;
};
