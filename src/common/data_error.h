// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one error type of the core: bad or missing world data, or a file the
// program wrote that does not hold what it should.  It names the file and,
// where there is one, the line (1-based; 0 when no line applies).
#include <stdexcept>
#include <string>

namespace qb {

class DataError : public std::runtime_error {
  public:
    DataError(std::string file, int line, const std::string& message);
    const std::string& file() const { return file_; }
    int line() const { return line_; }
    const std::string& message() const { return message_; }

  private:
    std::string file_;
    int line_;
    std::string message_;
};

// A room number that has no record: the game cannot go on.  Hosts show
// "Critical error has occured." and end the program.
class CriticalError : public std::runtime_error {
  public:
    CriticalError() : std::runtime_error("Critical error has occured.") {}
};

} // namespace qb
