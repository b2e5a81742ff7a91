#include "mainwindow/chart/column_spans.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>

namespace lmv::mainwindow {

namespace {

constexpr double Infinity = std::numeric_limits<double>::infinity();

bool Finite(const QPointF& point) { return std::isfinite(point.x()) && std::isfinite(point.y()); }

struct TInterval {
    double Low = Infinity;
    double High = -Infinity;
    bool Empty() const { return Low > High; }
    void Include(const TInterval& other)
    {
        if (other.Empty())
            return;
        Low = std::min(Low, other.Low);
        High = std::max(High, other.High);
    }
    TInterval Within(const TInterval& other) const
    {
        return {std::max(Low, other.Low), std::min(High, other.High)};
    }
};

// The Ys at which `offset + slope * y` lies in [low, high].
TInterval Solve(double offset, double slope, double low, double high)
{
    if (slope == 0)
        return offset >= low && offset <= high ? TInterval{-Infinity, Infinity} : TInterval{};
    const double a = (low - offset) / slope, b = (high - offset) / slope;
    return {std::min(a, b), std::max(a, b)};
}

// The Ys at which the vertical line x crosses the band of `half` on either side of the segment,
// cut square at its ends.
TInterval BandAt(const QPointF& a, const QPointF& b, double x, double half)
{
    const double length = std::hypot(b.x() - a.x(), b.y() - a.y());
    if (length == 0)
        return {};
    const double ux = (b.x() - a.x()) / length, uy = (b.y() - a.y()) / length;
    // With y free, the distance along the segment and across it are both linear in y.
    const double dx = x - a.x();
    const TInterval along = Solve(dx * ux - a.y() * uy, uy, 0, length);
    const TInterval across = Solve(-dx * uy - a.y() * ux, ux, -half, half);
    return along.Within(across);
}

// The Ys at which the vertical line x crosses the segment itself.
TInterval EdgeAt(const QPointF& a, const QPointF& b, double x)
{
    if (x < std::min(a.x(), b.x()) || x > std::max(a.x(), b.x()))
        return {};
    if (a.x() == b.x())
        return {std::min(a.y(), b.y()), std::max(a.y(), b.y())};
    const double y = a.y() + (x - a.x()) / (b.x() - a.x()) * (b.y() - a.y());
    return {y, y};
}

QPointF Normal(const QPointF& a, const QPointF& b, double half)
{
    const double length = std::hypot(b.x() - a.x(), b.y() - a.y());
    return length == 0 ? QPointF() : QPointF(a.y() - b.y(), b.x() - a.x()) * (half / length);
}

// The pieces of a stroke as the pen draws it: a band along each segment, square caps at the
// ends of the line (the band goes on by half the width) and a bevel at each joint (the triangles
// between the joint and the bands' corners on either side).
class TStroke {
public:
    TStroke(const QPointF* vertices, int count, double half)
        : vertices_(vertices), count_(count), half_(half)
    {
    }

    TInterval At(int segment, double x) const
    {
        const QPointF& a = vertices_[segment];
        const QPointF& b = vertices_[segment + 1];
        const QPointF along = b - a;
        const double length = std::hypot(along.x(), along.y());
        const QPointF cap = length == 0 ? QPointF() : along * (half_ / length);
        TInterval ys =
            BandAt(segment == 0 ? a - cap : a, segment + 2 == count_ ? b + cap : b, x, half_);
        if (segment > 0)
            ys.Include(BevelAt(vertices_[segment - 1], a, b, x));
        return ys;
    }

private:
    TInterval BevelAt(const QPointF& before, const QPointF& joint, const QPointF& after,
                      double x) const
    {
        const QPointF in = Normal(before, joint, half_), out = Normal(joint, after, half_);
        TInterval ys;
        for (const double side : {1.0, -1.0}) {
            const QPointF p = joint + in * side, q = joint + out * side;
            ys.Include(EdgeAt(joint, p, x));
            ys.Include(EdgeAt(p, q, x));
            ys.Include(EdgeAt(q, joint, x));
        }
        return ys;
    }

    const QPointF* vertices_;
    int count_;
    double half_;
};

class TSpans {
public:
    TSpans(int firstColumn, int endColumn)
        : first_(firstColumn), tops_(std::size_t(std::max(endColumn - firstColumn, 0)), INT_MAX),
          bottoms_(tops_.size(), INT_MIN)
    {
    }

    // A pixel is painted when its centre lies within the stroke.
    void Add(const TStroke& stroke, int segment, double left, double right)
    {
        const int from = std::max(int(std::ceil(left - 0.5)), first_);
        const int to = std::min(int(std::floor(right - 0.5)), first_ + int(tops_.size()) - 1);
        for (int column = from; column <= to; ++column) {
            const TInterval ys = stroke.At(segment, column + 0.5);
            if (ys.Empty())
                continue;
            const int top = int(std::ceil(ys.Low - 0.5));
            const int bottom = int(std::floor(ys.High - 0.5));
            if (top > bottom)
                continue;
            const std::size_t at = std::size_t(column - first_);
            tops_[at] = std::min(tops_[at], top);
            bottoms_[at] = std::max(bottoms_[at], bottom);
        }
    }

    std::vector<TColumnSpan> Spans() const
    {
        std::vector<TColumnSpan> spans;
        for (std::size_t at = 0; at < tops_.size(); ++at)
            if (tops_[at] <= bottoms_[at])
                spans.push_back({first_ + int(at), tops_[at], bottoms_[at]});
        return spans;
    }

private:
    int first_;
    std::vector<int> tops_;
    std::vector<int> bottoms_;
};

}

std::vector<TColumnSpan> ColumnSpans(const QVector<QPointF>& lines, double penWidth,
                                     int firstColumn, int endColumn)
{
    const double half = std::max(penWidth, 1.0) / 2;
    TSpans spans(firstColumn, endColumn);
    for (qsizetype begin = 0; begin < lines.size();) {
        qsizetype end = begin;
        while (end < lines.size() && Finite(lines[end]))
            ++end;
        if (end - begin >= 2) {
            const TStroke stroke(lines.data() + begin, int(end - begin), half);
            for (qsizetype i = begin; i + 1 < end; ++i) {
                const QPointF& a = lines[i];
                const QPointF& b = lines[i + 1];
                // Its band, caps and bevel reach no further than the pen's width beyond it.
                const double reach = 2 * half;
                spans.Add(stroke, int(i - begin), std::min(a.x(), b.x()) - reach,
                          std::max(a.x(), b.x()) + reach);
            }
        }
        begin = end + 1;
    }
    return spans.Spans();
}

}
