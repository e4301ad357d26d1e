#pragma once

#include <QDialog>

class QLabel;

// The hook for integrity checks at start-up: it announces its steps and always passes.
class TSplashVerificariInitiale : public QDialog
{
    Q_OBJECT
public:
    explicit TSplashVerificariInitiale(QWidget *owner);
    void InitializareForm() {}
    bool VerificareIntegritate();
    void SayPas(const QString &Text);

private:
    QLabel *Label2;
};
