#pragma once

#include <QString>

namespace glimark {

// "Glimark 0.1.0 (1)": the generator written into every document body.
QString generatorString();
QString shortVersion();

} // namespace glimark
