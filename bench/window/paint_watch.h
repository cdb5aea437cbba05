#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>

namespace kestrune_bench {

// Counts the paint events of whatever it filters, letting every event through. Once told
// a widget, it quits the application after that widget's first paint has finished.
class PaintWatch : public QObject {
public:
    void quitAfterPaintOf(const QObject* widget) { quitAfter_ = widget; }

    bool eventFilter(QObject* target, QEvent* event) override {
        if (event->type() != QEvent::Paint) return false;
        ++count;
        if (target == quitAfter_) {
            quitAfter_ = nullptr;
            // Queued: the children are painted and the window flushed first.
            QTimer::singleShot(0, QCoreApplication::instance(), &QCoreApplication::quit);
        }
        return false;
    }

    long count = 0;

private:
    const QObject* quitAfter_ = nullptr;
};

}  // namespace kestrune_bench
