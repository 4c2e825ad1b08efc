/*
 * Checks that LogoChooser::chooseLogo() gives nothing both when the pick is cancelled and when the
 * picked file can't be read, but alerts only for the second.
 */
#include "Options/LogoChooser.h"
#include "Document/FrameSettings.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace glimark {
namespace {

TEST(LogoChooserTest, AlertsOnceOnFailureAndNeverOnCancel)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile::remove(*FrameSettings::logoPath());
    int alerts = 0;
    const auto countAlerts = [&alerts](QWidget *) { ++alerts; };
    const auto pick = [](QString path) { return [path](QWidget *) { return path; }; };

    // An empty path is a cancelled dialog; the path further down, to a file that was never made,
    // is a failed load.
    EXPECT_FALSE(LogoChooser::chooseLogo(nullptr, pick(QString()), countAlerts));
    EXPECT_EQ(alerts, 0);

    EXPECT_FALSE(LogoChooser::chooseLogo(nullptr, pick(dir.filePath(QStringLiteral("none.png"))), countAlerts));
    EXPECT_EQ(alerts, 1);

    QImage image(64, 32, QImage::Format_RGB32);
    image.fill(Qt::white);
    const QString path = dir.filePath(QStringLiteral("logo.png"));
    ASSERT_TRUE(image.save(path));
    const std::optional<QByteArray> logo = LogoChooser::chooseLogo(nullptr, pick(path), countAlerts);
    ASSERT_TRUE(logo);
    EXPECT_EQ(QImage::fromData(*logo).size(), QSize(64, 32));
    EXPECT_EQ(alerts, 1);
    // The logo copy isn't in the temporary folder, so it has to be removed by hand.
    QFile::remove(*FrameSettings::logoPath());
}

} // namespace
} // namespace glimark
