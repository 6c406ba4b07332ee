#pragma once

#include <stdexcept>
#include <string>

namespace sz::audio {

// A source file that cannot be understood; the message carries file and line.
class ParseError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// A clip whose rendered signal is too quiet to be heard: the build must not ship it.
class SilentClipError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

}  // namespace sz::audio
