#include "Editing/LiveTextBlocks.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <numeric>
#include <optional>
#include <vector>

#include <QPainter>

namespace glimark {

namespace {

// Neighbouring pixels this close on every channel lie on one ground; a gradient's steps stay
// within it, the ramp of a letter's edge and a window's frame do not.
constexpr int groundTolerance = 2;
// Larger images are split by gutters alone: the search keeps a label for every pixel.
constexpr qint64 maxGroundPixels = 8'500'000;
// A ground at most this many times as high as a line on it is a control around its label.
constexpr double controlHeight = 4.0;

// Pixels joined with their neighbours on one ground: a label per pixel, and the size and box of
// each ground.
class Grounds
{
public:
    explicit Grounds(const QImage &image)
    {
        QImage rgb;
        if (image.hasAlphaChannel()) {
            // Transparent parts show white in the editor.
            rgb = QImage(image.size(), QImage::Format_RGB32);
            rgb.fill(Qt::white);
            QPainter painter(&rgb);
            painter.drawImage(0, 0, image);
        } else {
            rgb = image.convertToFormat(QImage::Format_RGB32);
        }
        m_width = rgb.width();
        m_height = rgb.height();
        const size_t count = size_t(m_width) * size_t(m_height);
        m_labels.resize(count);
        std::iota(m_labels.begin(), m_labels.end(), 0);
        auto near = [](QRgb a, QRgb b) {
            return std::abs(qRed(a) - qRed(b)) <= groundTolerance && std::abs(qGreen(a) - qGreen(b)) <= groundTolerance
                && std::abs(qBlue(a) - qBlue(b)) <= groundTolerance;
        };
        for (int y = 0; y < m_height; ++y) {
            const auto *row = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
            const auto *above = y > 0 ? reinterpret_cast<const QRgb *>(rgb.constScanLine(y - 1)) : nullptr;
            for (int x = 0; x < m_width; ++x) {
                const int at = y * m_width + x;
                if (x > 0 && near(row[x], row[x - 1]))
                    unite(at, at - 1);
                if (above && near(row[x], above[x]))
                    unite(at, at - m_width);
            }
        }
        // Every pixel's parent lies before it, so one pass in order gives each pixel its ground's
        // number (stored negated, to tell it from a parent).
        for (int at = 0; at < int(count); ++at) {
            int &label = m_labels[size_t(at)];
            if (label == at) {
                label = ~int(m_stats.size());
                m_stats.push_back({ at % m_width, at / m_width, at % m_width, at / m_width, 0 });
            } else {
                label = m_labels[size_t(label)];
            }
            Stats &stats = m_stats[size_t(~label)];
            const int x = at % m_width;
            stats.left = std::min(stats.left, x);
            stats.right = std::max(stats.right, x);
            stats.bottom = at / m_width;
            ++stats.size;
        }
    }

    // The ground that most of the outline of `rect` lies on, when it is one (-1: none, such as
    // the many specks of a photo). The outline counts only where it lies on the image.
    int around(const QRect &rect) const
    {
        std::map<int, int> counts;
        int total = 0;
        auto visit = [&](int x, int y) {
            if (x < 0 || y < 0 || x >= m_width || y >= m_height)
                return;
            ++counts[~m_labels[size_t(y) * size_t(m_width) + size_t(x)]];
            ++total;
        };
        for (int x = rect.left(); x <= rect.right(); ++x) {
            visit(x, rect.top());
            visit(x, rect.bottom());
        }
        for (int y = rect.top() + 1; y < rect.bottom(); ++y) {
            visit(rect.left(), y);
            visit(rect.right(), y);
        }
        if (total == 0)
            return -1;
        const auto best = std::max_element(
            counts.begin(), counts.end(), [](const auto &a, const auto &b) { return a.second < b.second; });
        // Most of the outline, and more of the ground beyond it than on it.
        if (2 * best->second < total || m_stats[size_t(best->first)].size < 2 * qint64(total))
            return -1;
        return best->first;
    }

    QRect box(int ground) const
    {
        const Stats &stats = m_stats[size_t(ground)];
        return QRect(QPoint(stats.left, stats.top), QPoint(stats.right, stats.bottom));
    }

private:
    struct Stats
    {
        int left;
        int top;
        int right;
        int bottom;
        qint64 size;
    };

    int find(int at)
    {
        while (m_labels[size_t(at)] != at) {
            m_labels[size_t(at)] = m_labels[size_t(m_labels[size_t(at)])];
            at = m_labels[size_t(at)];
        }
        return at;
    }

    void unite(int a, int b)
    {
        a = find(a);
        b = find(b);
        if (a != b)
            m_labels[size_t(std::max(a, b))] = std::min(a, b);
    }

    int m_width = 0;
    int m_height = 0;
    std::vector<int> m_labels;
    std::vector<Stats> m_stats;
};

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    const auto middle = values.begin() + std::ptrdiff_t(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

using Group = std::vector<int>;

// Splits the lines of one ground into columns of prose, as a reader sees them: a gutter (a band
// free of text from top to bottom of the lines, or of a part of them between blank rows) between
// two columns of long lines. Short lines across a wide gap (a label and its value, the fields of
// a listing) stay together.
class Columns
{
public:
    explicit Columns(const std::vector<QRectF> &boxes)
        : m_boxes(boxes)
    { }

    std::vector<Group> split(const Group &lines) const
    {
        if (lines.size() < 4)
            return { lines };
        std::vector<double> heights;
        for (int line : lines)
            heights.push_back(m_boxes[size_t(line)].height());
        const double lineHeight = median(heights);
        if (lineHeight <= 0)
            return { lines };
        if (auto sides = acrossGutter(lines, lineHeight)) {
            std::vector<Group> result = split(sides->first);
            for (Group &group : split(sides->second))
                result.push_back(std::move(group));
            return result;
        }
        // A heading or a paragraph across the columns hides their gutter: the parts between blank
        // rows are looked at one by one, and those that hold no columns stay one block.
        const std::vector<Group> bands = bandsOf(lines, lineHeight);
        if (bands.size() < 2)
            return { lines };
        std::vector<Group> result;
        bool single = false;
        bool anySplit = false;
        for (const Group &band : bands) {
            std::vector<Group> parts = split(band);
            if (parts.size() == 1 && single) {
                result.back().insert(result.back().end(), band.begin(), band.end());
                continue;
            }
            single = parts.size() == 1;
            anySplit = anySplit || !single;
            for (Group &part : parts)
                result.push_back(std::move(part));
        }
        return anySplit ? result : std::vector<Group> { lines };
    }

private:
    std::optional<std::pair<Group, Group>> acrossGutter(const Group &lines, double lineHeight) const
    {
        Group byLeft = lines;
        std::sort(byLeft.begin(), byLeft.end(),
            [this](int a, int b) { return m_boxes[size_t(a)].left() < m_boxes[size_t(b)].left(); });
        double reach = m_boxes[size_t(byLeft.front())].right();
        std::optional<std::pair<Group, Group>> best;
        double widest = 0;
        for (size_t i = 1; i < byLeft.size(); ++i) {
            const QRectF &box = m_boxes[size_t(byLeft[i])];
            const double gutter = box.left() - reach;
            if (gutter >= 1.5 * lineHeight && gutter > widest) {
                Group left(byLeft.begin(), byLeft.begin() + std::ptrdiff_t(i));
                Group right(byLeft.begin() + std::ptrdiff_t(i), byLeft.end());
                if (isProse(left, gutter, lineHeight) && isProse(right, gutter, lineHeight)) {
                    widest = gutter;
                    best = std::pair { std::move(left), std::move(right) };
                }
            }
            reach = std::max(reach, box.right());
        }
        return best;
    }

    // Lines of a column of running text beside a gutter: several, most of them far wider than
    // the gutter and than a few words.
    bool isProse(const Group &lines, double gutter, double lineHeight) const
    {
        if (lines.size() < 2)
            return false;
        std::vector<double> widths;
        for (int line : lines)
            widths.push_back(m_boxes[size_t(line)].width());
        const double width = median(widths);
        return width >= 5 * gutter && width >= 10 * lineHeight;
    }

    // The lines in bands between blank rows (gaps of most of a line's height), top to bottom.
    std::vector<Group> bandsOf(const Group &lines, double lineHeight) const
    {
        Group byTop = lines;
        std::sort(byTop.begin(), byTop.end(),
            [this](int a, int b) { return m_boxes[size_t(a)].top() < m_boxes[size_t(b)].top(); });
        std::vector<Group> bands { { byTop.front() } };
        double bottom = m_boxes[size_t(byTop.front())].bottom();
        for (size_t i = 1; i < byTop.size(); ++i) {
            const QRectF &box = m_boxes[size_t(byTop[i])];
            if (box.top() - bottom >= 0.8 * lineHeight)
                bands.emplace_back();
            bands.back().push_back(byTop[i]);
            bottom = std::max(bottom, box.bottom());
        }
        return bands;
    }

    const std::vector<QRectF> &m_boxes;
};

} // namespace

QList<int> liveTextBlocks(const QImage &image, const QList<RecognizedContent::Line> &lines)
{
    QList<int> blocks(lines.size(), 0);
    if (lines.isEmpty())
        return blocks;
    const QSizeF size = image.isNull() ? QSizeF(1, 1) : QSizeF(image.size());
    std::vector<QRectF> boxes;
    for (const RecognizedContent::Line &line : lines) {
        const QRectF &b = line.boundingBox;
        boxes.emplace_back(
            b.x() * size.width(), b.y() * size.height(), b.width() * size.width(), b.height() * size.height());
    }

    // The ground of each line, a control's ground taken as the one around it.
    std::vector<int> groundOf(size_t(lines.size()), -1);
    const qint64 pixels = qint64(image.width()) * image.height();
    if (!image.isNull() && pixels <= maxGroundPixels) {
        const Grounds grounds(image);
        for (size_t i = 0; i < boxes.size(); ++i) {
            const QRect box = boxes[i].toAlignedRect();
            const int margin = std::max(2, box.height() / 3);
            int ground = grounds.around(box.adjusted(-margin, -margin, margin, margin));
            for (int step = 0; ground >= 0 && step < 4; ++step) {
                const QRect groundBox = grounds.box(ground);
                if (groundBox.height() >= controlHeight * box.height())
                    break;
                const int outer = grounds.around(groundBox.adjusted(-2, -2, 2, 2));
                if (outer < 0 || outer == ground)
                    break;
                ground = outer;
            }
            groundOf[i] = ground;
        }
    }

    std::map<int, Group> byGround;
    for (size_t i = 0; i < groundOf.size(); ++i)
        byGround[groundOf[i]].push_back(int(i));
    const Columns columns(boxes);
    std::vector<int> group(size_t(lines.size()), 0);
    int groups = 0;
    for (const auto &[ground, members] : byGround) {
        for (const Group &part : columns.split(members)) {
            for (int line : part)
                group[size_t(line)] = groups;
            ++groups;
        }
    }
    // Numbered as they first appear in the lines' order.
    std::map<int, int> number;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const auto [found, inserted] = number.try_emplace(group[size_t(i)], int(number.size()));
        blocks[i] = found->second;
    }
    return blocks;
}

} // namespace glimark
