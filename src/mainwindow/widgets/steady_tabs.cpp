#include "mainwindow/widgets/steady_tabs.h"

#include <QCoreApplication>
#include <QPointingDevice>
#include <QWheelEvent>
#include <algorithm>

namespace lmv::mainwindow {

void TSteadyTabBar::ForgetWidths()
{
    std::fill(widest_.begin(), widest_.end(), 0);
    // A caption set again lays the tabs out anew.
    for (int index = 0; index < count(); ++index)
        setTabText(index, tabText(index));
}

void TSteadyTabBar::SetCaptionKeepingScroll(int index, const QString& text)
{
    const int offset = ScrollOffset();
    setTabText(index, text);
    ScrollTo(offset);
}

int TSteadyTabBar::ScrollOffset() const
{
    for (int index = 0; index < count(); ++index) {
        if (isTabVisible(index))
            return -tabRect(index).left();
    }
    return 0;
}

// The bar's only way to an exact scroll position is a pixel-precise wheel (a touch pad's), which
// it follows pixel for pixel within its range.
void TSteadyTabBar::ScrollTo(int offset)
{
    const int delta = ScrollOffset() - offset;
    if (delta == 0)
        return;
    if (!wheelDevice_)
        wheelDevice_ = new QPointingDevice(
            QStringLiteral("tab bar scroll"), 0, QInputDevice::DeviceType::TouchPad,
            QPointingDevice::PointerType::Finger,
            QInputDevice::Capability::Position | QInputDevice::Capability::Scroll |
                QInputDevice::Capability::PixelScroll,
            1, 0, QString(), QPointingDeviceUniqueId(), this);
    const QPointF at = rect().center();
    QWheelEvent wheel(at, mapToGlobal(at), QPoint(delta, 0), QPoint(delta, 0), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false, Qt::MouseEventNotSynthesized,
                      wheelDevice_);
    QCoreApplication::sendEvent(this, &wheel);
}

QSize TSteadyTabBar::tabSizeHint(int index) const
{
    QSize hint = QTabBar::tabSizeHint(index);
    if (index < 0 || std::size_t(index) >= widest_.size())
        return hint;
    int& widest = widest_[std::size_t(index)];
    widest = std::max(widest, hint.width());
    hint.setWidth(widest);
    return hint;
}

void TSteadyTabBar::tabInserted(int index)
{
    const std::size_t at = std::min(std::size_t(std::max(index, 0)), widest_.size());
    widest_.insert(widest_.begin() + std::ptrdiff_t(at), 0);
    QTabBar::tabInserted(index);
}

void TSteadyTabBar::tabRemoved(int index)
{
    if (index >= 0 && std::size_t(index) < widest_.size())
        widest_.erase(widest_.begin() + index);
    QTabBar::tabRemoved(index);
}

TSteadyTabWidget::TSteadyTabWidget(QWidget* parent) : QTabWidget(parent)
{
    setTabBar(new TSteadyTabBar(this));
}

void ForgetTabWidths(QTabWidget& pages)
{
    if (auto* bar = qobject_cast<TSteadyTabBar*>(pages.tabBar()))
        bar->ForgetWidths();
}

void SetTabCaption(QTabWidget& pages, int index, const QString& text)
{
    if (auto* bar = qobject_cast<TSteadyTabBar*>(pages.tabBar()))
        bar->SetCaptionKeepingScroll(index, text);
    else
        pages.setTabText(index, text);
}

}
