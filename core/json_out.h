// JSON written straight into a string, compact, member by member: what the export of many
// people uses so that no document is built and torn down for each person. For valid UTF-8
// the bytes are those nlohmann's compact dump gives for the same members (UTF-8 kept as it
// is, control characters escaped); an invalid byte becomes U+FFFD, one per byte, where
// nlohmann gives one for a whole cut-off sequence. The export only writes valid UTF-8.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zelto {

class JsonOut {
 public:
  explicit JsonOut(std::string& out) : out_(out) {}

  JsonOut& begin_object() {
    separate();
    out_ += '{';
    first_.push_back(1);
    return *this;
  }
  JsonOut& end_object() {
    out_ += '}';
    first_.pop_back();
    return *this;
  }
  // The name of the next member; its value follows.
  JsonOut& key(std::string_view name) {
    separate();
    string_text(name);
    out_ += ':';
    after_key_ = true;
    return *this;
  }
  JsonOut& value(std::string_view text) {
    separate();
    string_text(text);
    return *this;
  }
  JsonOut& value(const char* text) { return value(std::string_view(text)); }
  JsonOut& value(std::int64_t n) {
    separate();
    out_ += std::to_string(n);
    return *this;
  }
  JsonOut& value(int n) { return value(static_cast<std::int64_t>(n)); }
  JsonOut& value(std::size_t n) {
    separate();
    out_ += std::to_string(n);
    return *this;
  }
  template <typename T>
  JsonOut& member(std::string_view name, const T& v) {
    return key(name).value(v);
  }
  // Where to append one whole value written by hand, for output that repeats the same keys
  // a great many times: the caller writes complete, valid JSON.
  std::string& raw_value() {
    separate();
    return out_;
  }

  // `s` as a JSON string, quotes included.
  static void append_string(std::string& out, std::string_view s);

 private:
  void separate();
  void string_text(std::string_view s) { append_string(out_, s); }

  std::string& out_;
  std::vector<char> first_;  // per open object: no member written yet
  bool after_key_ = false;
};

}  // namespace zelto
