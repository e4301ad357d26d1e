#pragma once

#include "schema/AducereLaZi.h"

#include <QDialog>
#include <functional>
#include <memory>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

namespace db {
class Database;
class Query;
class Transaction;
}

// The login window: user, password, server IP, the remembered options and the
// ten-second automatic start; on OK it runs the start-up sequence on a
// connection of its own.
class TSplashScreen : public QDialog
{
    Q_OBJECT
public:
    explicit TSplashScreen(QWidget *parent = nullptr);
    ~TSplashScreen() override;

    void FormCreate();
    void RzBitBtn1Click();
    void RzBitBtn2Click();
    void MemoUserClick();
    void RzCheckBox1Click();
    void PornesteAutomatClick();
    void Timer1Timer();
    // The start-up sequence; true (and the window's result OK) when it ran to the end.
    bool PornesteProgramul();
    bool UserulSiParolaSuntOK();
    QString NumeDB() const;
    void Say(const QString &Textul);

    int id_utilizator_logat = 0;
    QString UtilizatorLogat;

    QLineEdit *InsertUser;
    QLineEdit *InsertParola;
    QLineEdit *InsertIP;
    QCheckBox *MemoUser;
    QCheckBox *RzCheckBox1;
    QCheckBox *PornesteAutomat;
    QPushButton *RzBitBtn1;
    QPushButton *RzBitBtn2;
    QLabel *Label1;
    QLabel *Label5;
    QTimer *Timer1;

private:
    void deschideBaza();
    void inchideBaza();
    // Closes the connection; one lost on the way ends the login.
    void inchideBazaVerificat();
    void secventaDePornire();

    // This login has met a lost or cut connection: it attaches no more.
    bool m_legaturaPierduta = false;

    std::unique_ptr<db::Database> DB;
    std::unique_ptr<db::Transaction> TR;
    std::unique_ptr<db::Query> Q, Q2, Q3;
};

// "delete from hash_deleted" only when no other workstation is attached.
void StergeHashDeletedDacaSingur(db::Query &Q);

// The start-up's writes after the upgrade: the program version, the audit trail on and
// the purge, in one transaction, run again when another workstation starting at the
// same moment holds the configuration row. A row held longer (or found held by the upgrade
// check, `stare`) is passed over when the writes would change nothing (made at the next start),
// else told with MesajConfigurareOcupata.
void ScrieriDePornire(db::Transaction &TR, db::Query &Q, const QString &versiune,
                      const std::function<void(const QString &)> &anunta, const schema::StareLaZi &stare = {});
