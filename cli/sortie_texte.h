// A statement as its window shows it, written on qjk-cli's output: the statements end their
// lines with CR LF (as the windows and the printer take them), the terminal with LF.
#pragma once

#include <ostream>
#include <string_view>

namespace qjk::cli {

inline void ImprimeTexteBoite(std::ostream& out, std::string_view t) {
  for (std::size_t fin; (fin = t.find("\r\n")) != std::string_view::npos; t.remove_prefix(fin + 2))
    out << t.substr(0, fin) << '\n';
  out << t;
}

}  // namespace qjk::cli
