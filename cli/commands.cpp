// SPDX-FileCopyrightText: 2026-2027 The attenuator model developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/commands.h"

#include "cli/batch.h"
#include "cli/line_run.h"
#include "cli/parser.h"
#include "cli/valid_utf8.h"
#include "core/number_format.h"

namespace cli {

int run(const std::vector<std::string>& arguments, std::string_view localeSymbol, std::istream& in,
        std::ostream& out, std::ostream& err) {
    const std::string_view localeSeparator = core::usableDecimalSeparator(localeSymbol);
    const FailureReport report = [&](std::string_view message, bool usage) {
        if (usage)
            err << programName() << ": " << message << "\nСправка: " << programName()
                << " --help\n";
        else
            err << message << '\n';
    };
    try {
        const CommandLine line = parseCommandLine(arguments);
        if (!line.isBatch() || line.help)
            return runLine(line, localeSeparator, out, report);
        refuseBatchOptions(line);
        return runBatch(line, localeSeparator, in, out, err);
    } catch (const UsageError& error) {
        report(validUtf8(error.what()), true);
        return 2;
    } catch (const OutputFailed&) {
        // The caller sees the failed stream and says so.
        return 1;
    }
}

} // namespace cli
