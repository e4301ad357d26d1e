#pragma once

#include <QString>
#include <QWidget>

namespace db {
class Query;
}

// The base of the person file's data frames: what a host may ask of any of them.
class TFrameDate : public QWidget
{
    Q_OBJECT
public:
    explicit TFrameDate(QWidget *parent = nullptr) : QWidget(parent) {}

    virtual QString PotSalva(QString &mesaj) { return QString(); }
    virtual void SalveazaPozitieExistenta(db::Query &Q) {}
    virtual void SalveazaPozitieNoua(db::Query &Q, db::Query &Q2, db::Query &Q3, db::Query &Q4) {}
    virtual void Salveaza(int id, db::Query &Q) {}
    // The height the frame wants; -1: none.
    virtual int StabilesteInaltimea() { return -1; }
};
