#pragma once

#include <QApplication>
#include <QPrintPreviewDialog>
#include <QTimer>

namespace testdate {

// While it lives, every print preview that opens is counted and closed, so that a test that should show none
// fails rather than waits for a clerk.
class PrevizualizariInchise
{
public:
    PrevizualizariInchise()
    {
        m_timer.setInterval(20);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            if (auto *d = qobject_cast<QPrintPreviewDialog *>(QApplication::activeModalWidget())) {
                if (d != m_ultima)
                    ++m_numar;
                m_ultima = d;
                d->reject();
            }
        });
        m_timer.start();
    }
    int Numar() const { return m_numar; }

private:
    QTimer m_timer;
    QPrintPreviewDialog *m_ultima = nullptr;
    int m_numar = 0;
};

} // namespace testdate
