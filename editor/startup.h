#pragma once

namespace qx7 {

// Names the program for the desktop ("Quor-QX7 Sumbrack") without touching window captions.
void setApplicationTitle();

} // namespace qx7
