#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace glimark {

// The open panel for picking images: every type Qt can read, with one "Images" filter that
// accepts all of them selected up front.
namespace ImageOpenPanel {

// The chosen files; empty when the user cancelled.
QStringList choose(QWidget *parent, const QString &title, bool multiple);

} // namespace ImageOpenPanel

} // namespace glimark
