#pragma once
// A page control whose tabs keep their place while readings are written into their captions
// with every frame: a tab is as wide as the widest caption it has had, so a
// shorter reading never narrows it and the tabs right of it never shift under the mouse. What
// a tab has had is forgotten when the link closes and when the instrument changes. A caption
// written by a reading keeps the bar scrolled where the operator left it.
#include <QTabBar>
#include <QTabWidget>

class QPointingDevice;
#include <vector>

namespace lmv::mainwindow {

class TSteadyTabBar : public QTabBar {
    Q_OBJECT
public:
    using QTabBar::QTabBar;

    // Each tab back to the width of its caption of now.
    void ForgetWidths();
    // QTabBar scrolls back to the current tab on every caption change; this one stays put.
    void SetCaptionKeepingScroll(int index, const QString& text);

protected:
    QSize tabSizeHint(int index) const override;
    void tabInserted(int index) override;
    void tabRemoved(int index) override;

private:
    // How far the tabs are scrolled, in pixels: the first shown tab's start left of the bar.
    int ScrollOffset() const;
    void ScrollTo(int offset);

    mutable std::vector<int> widest_;  // by tab index
    QPointingDevice* wheelDevice_ = nullptr;
};

class TSteadyTabWidget : public QTabWidget {
    Q_OBJECT
public:
    explicit TSteadyTabWidget(QWidget* parent = nullptr);
};

// The steady tab bar of a page control made as a TSteadyTabWidget: its widths forgotten.
void ForgetTabWidths(QTabWidget& pages);
// A page's caption written without moving the bar's scroll (any other page control: as set).
void SetTabCaption(QTabWidget& pages, int index, const QString& text);

}
