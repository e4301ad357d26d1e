#pragma once

#include <QObject>

class QSocketNotifier;

// A termination signal (a kill, the desktop's logout, the system's shutdown) ends the program as
// "Iesire" does: the windows' loops are left, the connections close and the engine rolls back what
// was open, and nothing more is asked of the clerk. The handler only writes a byte; the rest is done
// by the event loop.
class OprireLaSemnal : public QObject
{
    Q_OBJECT
public:
    explicit OprireLaSemnal(QObject *parent = nullptr);
    ~OprireLaSemnal() override;

    // Takes the signals back: the database client sets its own at its first attach, and would shut
    // every connection down under the program's feet.
    static void Reinstaleaza();
    // A termination signal came.
    static bool Ceruta();

signals:
    void Oprire(int semnal);

private:
    void citeste();

    QSocketNotifier *m_notificator = nullptr;
};
