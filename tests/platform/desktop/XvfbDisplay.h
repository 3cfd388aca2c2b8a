#pragma once
// An X display for tests that open windows: the one in DISPLAY, else a private Xvfb server.
#include <string>
#include <sys/types.h>

namespace sirens::testing {

/// Starts `Xvfb` on a free display number when DISPLAY is unset, and stops it when it goes.
class XvfbDisplay {
 public:
  XvfbDisplay();
  ~XvfbDisplay();
  XvfbDisplay(const XvfbDisplay&) = delete;
  XvfbDisplay& operator=(const XvfbDisplay&) = delete;

  /// The display name (":N"), or empty when none could be had (see error()).
  const std::string& name() const { return name_; }
  /// Why there is no display.
  const std::string& error() const { return error_; }

 private:
  std::string name_;
  std::string error_;
  pid_t server_ = -1;
};

}  // namespace sirens::testing
