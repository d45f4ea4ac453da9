// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace cli {

// Writes `bytes` to a temporary file beside `path` and renames it over `path`, so the file is
// either replaced whole or left as it was. Raises core::FileError:
// "Cannot create file "<path>". <reason>", or "Stream write error" when writing fails.
void writeFileAtomically(const std::string& path, std::string_view bytes);

} // namespace cli
