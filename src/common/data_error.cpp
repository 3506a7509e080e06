// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/data_error.h"

namespace qb {

static std::string composeMessage(const std::string& file, int line, const std::string& message) {
    std::string text = file;
    if (line > 0) text += ", line " + std::to_string(line);
    return text + ": " + message;
}

// The base is initialised first, so composeMessage reads file before it is moved from.
DataError::DataError(std::string file, int line, const std::string& message)
    : std::runtime_error(composeMessage(file, line, message)), file_(std::move(file)), line_(line),
      message_(message) {}

} // namespace qb
