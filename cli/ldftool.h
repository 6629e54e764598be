#pragma once

#include <QStringList>

namespace qx7::cli {

// Exit codes of ldf.
enum Exit { Success = 0, Failure = 1, Usage = 2 };

// Runs ldf with its arguments (the program name first): check, show, resave or import.
int run(const QStringList &arguments);

} // namespace qx7::cli
