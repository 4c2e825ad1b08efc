#include <vector>

#include <gtest/gtest.h>

#include "Imaging/ImageBuffers.h"

using namespace glimark;

TEST(ImageBuffers, ReleasedBufferIsTakenAgainBySameSize_AndNeverWhileInUse)
{
    ImageBuffers::clear();
    const QSize size(1024, 768);
    const uchar *first = nullptr;
    {
        QImage image = ImageBuffers::make(size, QImage::Format_ARGB32_Premultiplied);
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.bytesPerLine(), 1024 * 4);
        image.fill(Qt::red);
        first = image.constBits();
        // A second image while the first lives gets other memory.
        const QImage second = ImageBuffers::make(size, QImage::Format_ARGB32_Premultiplied);
        EXPECT_NE(second.constBits(), first);
    }
    EXPECT_GE(ImageBuffers::pooledBytes(), qsizetype(1024) * 768 * 4);
    const QImage again = ImageBuffers::make(size, QImage::Format_ARGB32_Premultiplied);
    // The buffer released last comes back first.
    EXPECT_EQ(again.constBits(), first);
    // A copy that is written to gets pixels of its own; the shared buffer stays as it was.
    QImage copy = again;
    copy.fill(Qt::blue);
    EXPECT_NE(copy.constBits(), again.constBits());
    ImageBuffers::clear();
    EXPECT_EQ(ImageBuffers::pooledBytes(), 0);
}

TEST(ImageBuffers, PoolStaysBounded)
{
    ImageBuffers::clear();
    {
        std::vector<QImage> images;
        for (int i = 0; i < 12; ++i)
            images.push_back(ImageBuffers::make(QSize(2048 + i * 16, 2048), QImage::Format_ARGB32_Premultiplied));
    }
    EXPECT_LE(ImageBuffers::pooledBytes(), qsizetype(192) << 20);
    EXPECT_GT(ImageBuffers::pooledBytes(), 0);
    ImageBuffers::clear();
}

TEST(ImageBuffers, ScratchOfANearbySizeIsTakenAgain_AndNeverWhileInUse)
{
    ImageBuffers::clear();
    qsizetype granted = 0;
    void *first = ImageBuffers::takeScratch(3 << 20, &granted);
    ASSERT_NE(first, nullptr);
    EXPECT_GE(granted, qsizetype(3) << 20);
    // Written to its last byte: what is granted is there.
    static_cast<uchar *>(first)[granted - 1] = 1;
    qsizetype otherGranted = 0;
    void *other = ImageBuffers::takeScratch(3 << 20, &otherGranted);
    EXPECT_NE(other, first);
    ImageBuffers::releaseScratch(other, otherGranted);
    ImageBuffers::releaseScratch(first, granted);
    EXPECT_EQ(ImageBuffers::pooledBytes(), granted + otherGranted);

    // Work a few rows larger finds the same memory again.
    qsizetype againGranted = 0;
    void *again = ImageBuffers::takeScratch((3 << 20) + 4096, &againGranted);
    EXPECT_EQ(again, first);
    EXPECT_EQ(againGranted, granted);
    ImageBuffers::releaseScratch(again, againGranted);
    ImageBuffers::clear();
    EXPECT_EQ(ImageBuffers::pooledBytes(), 0);
}
