#pragma once

#include "app/PasiIncarcare.h"

#include <QDialog>
#include <QStringList>

class QLabel;
class QTimer;

// The start-up loader: builds everything the program keeps in memory, then runs
// the automatic operations and the month's hours.
class TSplashSuplimentar : public QDialog
{
    Q_OBJECT
public:
    explicit TSplashSuplimentar(QWidget *parent = nullptr);

    void FormCreate();
    // Shows the window modally and returns when the loader has finished; true on success.
    bool InitializarePopulareListe();
    void Timer1Timer();
    void Say(const QString &Text);
    // The loading sequence (the steps of PasiIncarcare.h, announced here); raises on failure
    // (the caller shows the message).
    void StartWork();

    // Children passed over by the automatic operations (no birth date in their CNP).
    QStringList CopiiOmisi;

    QLabel *Label1;
    QLabel *Label5;
    QTimer *Timer1;

private:
    bool m_reusit = false;
};

