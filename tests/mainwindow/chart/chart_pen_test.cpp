// A line drawn with the width-2 pen: where it holds many points per column of pixels it is filled
// column by column, and each column shows the span the stroked line showed; a sparse line is
// stroked as it always was, to the pixel.
#include "mainwindow/chart/chart.h"
#include "mainwindow/chart/series_kinds.h"

#include <QImage>
#include <cmath>
#include <gtest/gtest.h>
#include <optional>
#include <random>
#include <vector>

namespace lmv::mainwindow {
namespace {

struct TPaintedSpan {
    int Top = 0;
    int Bottom = 0;
};

// Per column of the image, the rows painted in the line's colour.
std::vector<std::optional<TPaintedSpan>> PaintedSpans(const QImage& image, QColor color)
{
    std::vector<std::optional<TPaintedSpan>> spans(std::size_t(image.width()));
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y)
            if (image.pixelColor(x, y) == color) {
                auto& span = spans[std::size_t(x)];
                span = span ? TPaintedSpan{span->Top, y} : TPaintedSpan{y, y};
            }
    return spans;
}

std::vector<model::TPoint> Swinging(int count, double span)
{
    std::mt19937 random(11);
    std::uniform_real_distribution<double> value(-1, 1);
    std::vector<model::TPoint> points;
    for (int i = 0; i < count; ++i)
        points.push_back({span * i / count, std::sin(i * 1e-3) + (i % 3 ? value(random) : 0)});
    return points;
}

class LinePenTest : public ::testing::Test {
protected:
    LinePenTest()
    {
        chart_.resize(400, 300);
        series_.SetPenWidth(2);
        chart_.AddSeries(&series_);
    }

    QCPGraph& Graph() { return *static_cast<QCPGraph*>(chart_.plottable(0)); }

    QImage Drawn()
    {
        chart_.replot();
        return chart_.toPixmap().toImage();
    }

    // The same points as the series' graph holds drawn the stroked way, by a plain graph.
    QImage DrawnStroked()
    {
        auto* plain = new QCPGraph(chart_.xAxis, chart_.yAxis);
        plain->setData(QSharedPointer<QCPGraphDataContainer>::create(*Graph().data()));
        plain->setPen(Graph().pen());
        plain->setAntialiased(Graph().antialiased());
        Graph().setVisible(false);
        chart_.QCustomPlot::replot();
        const QImage image = chart_.toPixmap().toImage();
        chart_.removePlottable(plain);
        Graph().setVisible(true);
        return image;
    }

    TChart chart_{QStringLiteral("Chart1")};
    TLineSeries series_{QStringLiteral("line"), Qt::red, nullptr};
};

TEST_F(LinePenTest, ADenseLineShowsTheStrokedSpanOfEachColumnWithinAPixel)
{
    series_.Assign(Swinging(100'000, 100));
    const QImage filled = Drawn();
    ASSERT_TRUE(static_cast<TLineGraph&>(Graph()).DrawnByColumns());
    const QImage stroked = DrawnStroked();
    const auto byColumns = PaintedSpans(filled, Qt::red);
    const auto byStroke = PaintedSpans(stroked, Qt::red);
    int painted = 0;
    for (std::size_t x = 0; x < byColumns.size(); ++x) {
        ASSERT_EQ(byColumns[x].has_value(), byStroke[x].has_value()) << "column " << x;
        if (!byColumns[x])
            continue;
        ++painted;
        EXPECT_NEAR(byColumns[x]->Top, byStroke[x]->Top, 1) << "column " << x;
        EXPECT_NEAR(byColumns[x]->Bottom, byStroke[x]->Bottom, 1) << "column " << x;
    }
    EXPECT_GT(painted, 300);
}

TEST_F(LinePenTest, ASparseLineIsStrokedToThePixel)
{
    series_.Assign(Swinging(150, 100));
    const QImage drawn = Drawn();
    ASSERT_FALSE(static_cast<TLineGraph&>(Graph()).DrawnByColumns());
    EXPECT_EQ(drawn, DrawnStroked());
}

}
}
