/*
 * A one-label dialog whose check only sets the accepted result and returns true, while SayPas
 * shows a step's text and runs pending events so that it gets painted.
 */
#include "USplashVerificariInitiale.h"

#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>

TSplashVerificariInitiale::TSplashVerificariInitiale(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("TSplashVerificariInitiale"));
    Label2 = new QLabel(this);
    Label2->setObjectName(QStringLiteral("Label2"));
    (new QVBoxLayout(this))->addWidget(Label2);
}

bool TSplashVerificariInitiale::VerificareIntegritate()
{
    setResult(QDialog::Accepted);
    return true;
}

void TSplashVerificariInitiale::SayPas(const QString &Text)
{
    Label2->setText(Text);
    QApplication::processEvents();
}
