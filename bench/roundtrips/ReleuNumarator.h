#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QThread>

#include <atomic>
#include <deque>
#include <memory>
#include <vector>

class QTcpServer;
class QTcpSocket;

// A TCP relay on loopback, on a thread of its own, between the program and a database server. It
// counts round trips: on each connection, every time the program speaks after the server's last
// answer (the first thing a connection says counts too). It can hold what passes, each way, for a
// fixed time, as a slow link would.
class ReleuNumarator : public QObject
{
public:
    ReleuNumarator(const QString &gazda, quint16 portTinta);
    // To a server named "host/port" (the port 3050 when none is given).
    explicit ReleuNumarator(const QString &server)
        : ReleuNumarator(server.section(QLatin1Char('/'), 0, 0),
                         server.contains(QLatin1Char('/')) ? quint16(server.section(QLatin1Char('/'), 1).toUInt())
                                                           : quint16(3050))
    {
    }
    ~ReleuNumarator() override;

    quint16 Port() const { return m_port; }

    // Round trips and connections since the last Zero.
    int DusIntors() const { return m_dusIntors; }
    int Conexiuni() const { return m_conexiuni; }
    void Zero()
    {
        m_dusIntors = 0;
        m_conexiuni = 0;
    }
    // Milliseconds each direction holds what it carries (0: passed at once).
    void Intarziere(int ms) { m_intarziere = ms; }

private:
    struct Pereche
    {
        QTcpSocket *Client = nullptr;
        QTcpSocket *Server = nullptr;
        bool UltimulServerul = true;   // the server spoke last (or nobody yet)
        // what waits for its time, oldest first, each way
        std::deque<QByteArray> SpreServer, SpreClient;
    };

    void conexiuneNoua();
    void trece(const std::shared_ptr<Pereche> &p, bool spreServer, QByteArray b);
    void inchide(const std::shared_ptr<Pereche> &p);

    QThread m_fir;
    QString m_gazda;
    quint16 m_tinta;
    quint16 m_port = 0;
    QTcpServer *m_server = nullptr;
    std::vector<std::shared_ptr<Pereche>> m_perechi;
    std::atomic<int> m_dusIntors{0};
    std::atomic<int> m_conexiuni{0};
    std::atomic<int> m_intarziere{0};
};
