#pragma once

#include "app/MeniuPrincipalImagini.h"
#include "datamodel/UListaObiecteInitializate.h"
#include "platform/ui/FerestreModale.h"

#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <functional>

// The caption's ending shared by the program's main windows.
inline QString LinieAutor()
{
    return QStringLiteral(" - Velor, realizat de Vexo");
}

// A picture that answers a click.
class ImagineMeniuPrincipal : public QLabel
{
    Q_OBJECT
public:
    explicit ImagineMeniuPrincipal(QWidget *parent = nullptr);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
};

// A picture button's panel: it answers a click and tells when the mouse enters or leaves it.
class PanouMeniuPrincipal : public QFrame
{
    Q_OBJECT
public:
    explicit PanouMeniuPrincipal(QWidget *parent = nullptr);

signals:
    void clicked();
    void intrat();
    void iesit();

protected:
    void mouseReleaseEvent(QMouseEvent *e) override;
    void enterEvent(QEnterEvent *e) override;
    void leaveEvent(QEvent *e) override;
};

// The decisions workbench for the chosen working month; tests put a recorder in its place.
extern std::function<void(QWidget *parinte, int luna)> DeschideBancDispozitii;

// The launcher: one picture button per area of work, enabled by the user's rights.
class TForm1 : public QDialog
{
    Q_OBJECT
public:
    explicit TForm1(QWidget *parent = nullptr);

    void FormCreate();
    // Enables each panel by the right as last read: at the start, and after each click and window.
    void ActualizeazaPanourile();

    void ExplicatiiVersiuniClick();   // persons window
    void RzBitBtn6Click();            // payments: nothing
    void RzBitBtn2Click();            // configuration
    void RzBitBtn3Click();            // reports
    void RzBitBtn4Click();            // working month, then the decisions
    void RzPanel7Click();             // community-work timetable
    void RzBitBtn5Click();            // exit

    void RzPanel1MouseEnter();
    void RzPanel1MouseLeave();
    void RzPanel2MouseEnter();
    void RzPanel2MouseLeave();
    void RzPanel3MouseEnter();
    void RzPanel3MouseLeave();
    void RzPanel4MouseEnter();
    void RzPanel4MouseLeave();
    void RzPanel5MouseEnter();
    void RzPanel5MouseLeave();
    void RzPanel6MouseEnter();
    void RzPanel6MouseLeave();

    // The month chosen at the last decisions entry; 0 when the dialog was cancelled.
    int LunaDeLucru = 0;

    PanouMeniuPrincipal *RzPanel1, *RzPanel2, *RzPanel3, *RzPanel4, *RzPanel5, *RzPanel6, *RzPanel7;
    ImagineMeniuPrincipal *Image1, *Image2, *Image3, *Image4, *Image5, *Image6, *Image7, *Image8;
    QLabel *Label1;

protected:
    void keyPressEvent(QKeyEvent *e) override;

private:
    // A panel's click asks its right again before its window opens.
    bool panouPermis(Sectiune s);
    PanouMeniuPrincipal *panou(const char *nume, int x, int y, ImagineMeniuPrincipal *&imagine, const char *numeImagine,
                               const QPixmap &poza);
    static void incarca(ImagineMeniuPrincipal *imagine, const char *fisier);
};
