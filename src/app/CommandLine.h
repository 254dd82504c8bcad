// The command line: a data file, the ports, and the two privilege switches.
#pragma once

#include <QStringList>

#include <optional>

namespace tl58 {

class Workspace;

// Applies the switches, asking for the access codes, and returns the data file to load (empty for none).
// Returns nothing when it has shown the usage text and the program must end.
[[nodiscard]] std::optional<QString> ReadCommandLine(const QStringList& arguments, Workspace& workspace);

} // namespace tl58
