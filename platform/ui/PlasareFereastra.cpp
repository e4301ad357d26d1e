#include "PlasareFereastra.h"

#include <QCursor>
#include <QEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>

namespace {

constexpr int AsteptareMaximaMs = (30 * 60 + 10) * 1000;

// Maximises its form on the form's next show, in place of a thread polling its visibility.
class MaximizeazaLaAfisare : public QObject
{
public:
    explicit MaximizeazaLaAfisare(QWidget *form) : QObject(form), m_form(form)
    {
        form->installEventFilter(this);
        QTimer::singleShot(AsteptareMaximaMs, this, [this] { deleteLater(); });
    }

protected:
    bool eventFilter(QObject *obj, QEvent *event) override
    {
        if (obj == m_form && event->type() == QEvent::Show) {
            m_form->removeEventFilter(this);
            QPointer<QWidget> form = m_form;
            // after the show has finished, so the window system sees the change
            QTimer::singleShot(0, form, [form] {
                if (form && form->isVisible())
                    form->showMaximized();
            });
            deleteLater();
        }
        return false;
    }

private:
    QWidget *m_form;
};

} // namespace

QRect ZonaDeLucruSubMouse()
{
    QScreen *ecran = QGuiApplication::screenAt(QCursor::pos());
    if (!ecran)
        ecran = QGuiApplication::primaryScreen();
    return ecran ? ecran->availableGeometry() : QRect();
}

QPoint PozitieCentrata(const QRect &zona, const QSize &forma)
{
    // division truncates toward zero, as the left and top always have
    int stanga = zona.left() + (zona.width() - forma.width()) / 2;
    int sus = zona.top() + (zona.height() - forma.height()) / 2;
    if (stanga < zona.left())
        stanga = zona.left();
    if (sus < zona.top())
        sus = zona.top();
    return {stanga, sus};
}

QRect GeometrieAproapeMaximizata(const QRect &zona)
{
    return {zona.left() + 15, zona.top() + 15, zona.width() - 30, zona.height() - 30};
}

void CentreazaForma(QWidget *Form)
{
    if (!Form)
        return;
    // centred by the size its layout will give it, not the size it has before its first showing
    if (QLayout *l = Form->layout())
        l->activate();
    Form->move(PozitieCentrata(ZonaDeLucruSubMouse(), Form->frameGeometry().size()));
}

void MaximizeazaForma(QWidget *Form)
{
    if (!Form)
        return;
    const QRect g = GeometrieAproapeMaximizata(ZonaDeLucruSubMouse());
    Form->move(g.topLeft());
    Form->resize(g.size());
    if (Form->isVisible())
        Form->showMaximized();
    else
        new MaximizeazaLaAfisare(Form);
}
