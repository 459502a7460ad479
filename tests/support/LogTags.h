#pragma once

// The fatal and error log lines of the package, as tests look for them: the log tag of an
// interface and a text made fit to stand in a death test's regular expression.

#include <string>

namespace wfdtest {

// "IWifiDisplaySessionCb" -> "vendor.zol.hardware.wifidisplaysession@1.0::WifiDisplaySessionCb".
inline std::string logTagOf(const std::string& interfaceName) {
    return "vendor.zol.hardware.wifidisplaysession@1.0::" + interfaceName.substr(1);
}

// The text itself, every character that a POSIX regular expression gives a meaning escaped.
inline std::string literal(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (std::string(".[]{}()\\*+?|^$").find(c) != std::string::npos) out += '\\';
        out += c;
    }
    return out;
}

// The line that a fatal log of the interface writes.
inline std::string fatalLine(const std::string& interfaceName, const std::string& message) {
    return literal(logTagOf(interfaceName) + ": " + message);
}

}  // namespace wfdtest
