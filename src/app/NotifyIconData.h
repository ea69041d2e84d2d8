#pragma once
// The notification record passed whole to every call of the notification shell, with its codes.

#include <cstddef>
#include <cstdint>

#include "app/TIcon.h"
#include "app/TMessageWindow.h"

namespace parlotine {

inline constexpr std::uint32_t NIM_ADD = 0;
inline constexpr std::uint32_t NIM_MODIFY = 1;
inline constexpr std::uint32_t NIM_DELETE = 2;

inline constexpr std::uint32_t NIF_MESSAGE = 1;
inline constexpr std::uint32_t NIF_ICON = 2;
inline constexpr std::uint32_t NIF_TIP = 4;

inline constexpr std::uint32_t WM_USER = 0x400;
inline constexpr std::intptr_t WM_MOUSEMOVE = 512;
inline constexpr std::intptr_t WM_LBUTTONDOWN = 513;
inline constexpr std::intptr_t WM_LBUTTONUP = 514;
inline constexpr std::intptr_t WM_LBUTTONDBLCLK = 515;
inline constexpr std::intptr_t WM_RBUTTONDOWN = 516;
inline constexpr std::intptr_t WM_RBUTTONUP = 517;
inline constexpr std::intptr_t WM_RBUTTONDBLCLK = 518;
inline constexpr std::intptr_t WM_MBUTTONUP = 520;

// The record in its first, 88-byte form: one icon, its mouse messages, its picture and its tip.
struct NotifyIconData {
  static constexpr std::uint32_t kSize = 88;
  static constexpr std::size_t kTipSize = 64;

  std::uint32_t cbSize = 0;
  TMessageWindow* hWnd = nullptr;
  std::uint32_t uID = 0;
  std::uint32_t uFlags = 0;
  std::uint32_t uCallbackMessage = 0;
  TIcon hIcon;
  // At most 63 bytes, then a zero byte.
  char szTip[kTipSize] = {};
};

}  // namespace parlotine
