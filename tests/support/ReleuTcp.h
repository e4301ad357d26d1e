#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QObject>
#include <QThread>
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

class QTcpServer;
class QTcpSocket;

namespace testsupport {

// A TCP relay on loopback, run on a thread of its own, that stands between a workstation and the
// database server and can fail the way a network fails: cut a connection right after the server
// answered a request, or go away altogether and come back on the same port. Told to, it answers
// as another program would.
class ReleuTcp : public QObject
{
public:
    ReleuTcp(const QString &gazda, quint16 portTinta);
    ~ReleuTcp() override;

    quint16 Port() const { return m_port; }

    // The next thing a workstation sends reaches the server; the server's answer to it is thrown
    // away and the workstation's connection is cut, as when the network drops at that moment.
    void TaieDupaUrmatoareaCerere() { m_taie = true; }
    // The same, but the workstation's connection is reset (the system's reset, as a firewall or a
    // gateway that drops the connection sends) instead of closed.
    void ReseteazaDupaUrmatoareaCerere() { m_reseteaza = true; m_taie = true; }
    // Whether the cut happened, after the server had answered.
    bool ATaiat() const { return m_taiat; }

    // The next thing a workstation sends is held and its connection is cut at once, as when the
    // network drops while the request is on its way: the request reaches the server `dupaMs`
    // milliseconds later (0: at once), or never when negative. The server's side stays open, so
    // that the server learns of the loss only when it is told or, after passing the request on,
    // once it has answered.
    void TaieLaUrmatoareaCerere(int dupaMs) { retine(false, dupaMs); }
    // The same, the request reaching the server only once the workstation speaks on a new connection
    // (a port check, which says nothing, does not count): delivered while the workstation, having
    // reconnected, waits to learn what became of it. What the workstation sends meanwhile reaches the
    // server only once the server has answered the held request (or after `MaximRetinereMs`), so that
    // the request has taken effect before the workstation asks about it, however loaded the machine.
    void TaieLaUrmatoareaCerereSiTrimiteLaReconectare() { retine(true, -1); }
    // Whether the held request has reached the server.
    bool ATrimisCererea() const { return m_trimisa; }
    // Whether the server had answered the held request before the workstation's new traffic went on.
    bool ARaspunsLaCerere() const { return m_raspunsLaCerere; }
    // How long the workstation's new traffic waits at most for the server's answer to the held request.
    static constexpr int MaximRetinereMs = 15000;

    // A new connection gets the server's first `n` answers, then nothing the server sends, as a
    // link dropping during the handshake or a listener that answers while the engine is stuck;
    // what the workstation sends still goes through. Negative: every answer (the default).
    void RaspundeDoar(int n) { m_raspunsuri = n; m_reseteazaConexiuni = false; }
    // A new connection gets the server's first `n` answers; in place of the next one the workstation's
    // connection is reset and the server's side closed, as a gateway or firewall that drops the
    // connection at that moment. Counted as RaspundeDoar's withheld answer. Negative: every answer.
    void ReseteazaDupa(int n) { m_raspunsuri = n; m_reseteazaConexiuni = n >= 0; }
    // The same from the `k`-th connection that speaks from now on (1: the next one), and for every one
    // after it: a login's second attach, with the port checks before each attach, which say nothing,
    // left out of the count.
    void RaspundeDoarDeLaAtasarea(int k, int n)
    {
        m_raspunsuriDela = n;
        m_delaVorbitoare = m_vorbitoare + k;
    }

    // The server is gone: every connection is cut and no new one is taken, until Porneste.
    void Opreste();
    void Porneste();

    // Every new connection is answered as an unrelated program would, then closed.
    void CaAltProgram() { m_altProgram = true; }

    // A black hole, as a server stuck or a gateway whose far side is gone: connections, the present
    // ones and new ones, are taken and what they carry is read, and nothing is ever forwarded.
    void CaGauraNeagra() { m_gaura = true; }
    // The network drops everything: the present connections as in a black hole, and a new one is
    // never answered (its connect waits until the workstation gives up).
    void Tace();
    // Forwards again, for new connections; one that went through a black hole stays there.
    void Reia();
    // Every answer of the server reaches the workstation up to `ms` milliseconds late (in order), as
    // on a slow network; a workstation that hangs up is hung up on the server only once the server
    // has had time to answer what it was last sent, so that it never sees a request cut off.
    void IntarzieRaspunsurile(int ms) { m_intarziere = ms; }
    // Once a workstation next ends a transaction (a commit or a rollback, which the server's protocol
    // writes in 8 bytes), the server's answer to what it sends after that end reaches it `ms`
    // milliseconds late: after the last commit of a sequence, the answer to its detach, as from a
    // loaded server slow to close a database that has just changed much.
    void TineRaspunsulDupaUrmatorulSfarsit(int ms)
    {
        m_tineMs = ms;
        m_tineArmat = true;
    }
    // Whether that answer was held.
    bool ATinutRaspunsul() const { return m_tinut; }
    // Connections taken so far.
    int ConexiuniPrimite() const { return m_primite; }
    // Connections that spoke after the first answer withheld by RaspundeDoar or replaced by a reset
    // by ReseteazaDupa: a workstation that tries the link that failed it again (a silent port check
    // is not counted).
    int ConexiuniDupaPrimaRetinere() const { return m_dupaRetinere; }
    // Answers let through so far, on every connection.
    int RaspunsuriTrimise() const { return m_raspunsuriTotal; }

private:
    struct Pereche
    {
        QTcpSocket *Client = nullptr;
        QTcpSocket *Server = nullptr;
        bool Taie = false;
        bool TaieCuReset = false;   // the cut resets the workstation
        bool Reseteaza = false;     // the end of its answers resets the workstation
        bool Gaura = false;
        bool Retinuta = false;   // its workstation was cut while its request was held: the server side stays
        int Raspunsuri = -1;     // answers still let through; negative: no limit
        bool AVorbit = false;    // its workstation has sent something
        qint64 Eliberare = 0;   // when the last delayed answer goes out, on m_ceas
        // TineRaspunsulDupaUrmatorulSfarsit: 1 the end sent, 2 its answer passed, 3 the next request sent
        int Tine = 0;
        QByteArray Amanat;   // what its workstation sent while a held request was still at the server
    };

    void retine(bool laReconectare, int dupaMs);
    void asculta();
    void conexiuneNoua();
    void inchideToate();
    bool trimiteRetinuta(const std::shared_ptr<Pereche> &p, const QByteArray &cerere);
    void dinStatie(const std::shared_ptr<Pereche> &p, const QByteArray &b);
    void elibereaza();
    void ruleaza(const std::function<void()> &f);

    QThread m_fir;
    QString m_gazda;
    quint16 m_tinta;
    quint16 m_port = 0;
    QTcpServer *m_server = nullptr;
    QTcpServer *m_plin = nullptr;           // while silent: listens, never accepts, its queue full
    QTcpSocket *m_umplutura = nullptr;      // what fills that queue
    std::vector<std::shared_ptr<Pereche>> m_perechi;
    std::atomic<bool> m_taie{false};
    std::atomic<bool> m_taiat{false};
    std::atomic<bool> m_reseteaza{false};
    std::atomic<bool> m_reseteazaConexiuni{false};
    std::atomic<bool> m_retine{false};
    std::atomic<int> m_retineMs{0};
    std::atomic<bool> m_trimisa{false};
    std::atomic<bool> m_laReconectare{false};
    // the request held for a reconnection and its connection; only on the relay's thread
    std::weak_ptr<Pereche> m_deTrimis;
    QByteArray m_cerereDeTrimis;
    // the held request sent on reconnection that the server has not answered yet, and the connections
    // whose traffic waits for it; only on the relay's thread
    std::weak_ptr<Pereche> m_inLucru;
    std::vector<std::weak_ptr<Pereche>> m_amanate;
    int m_asteptare = 0;   // which wait a bound's timer belongs to
    std::atomic<bool> m_raspunsLaCerere{false};
    std::atomic<int> m_raspunsuri{-1};
    std::atomic<int> m_vorbitoare{0};       // connections that have spoken
    std::atomic<int> m_delaVorbitoare{0};   // from this one on, m_raspunsuriDela; 0: none
    std::atomic<int> m_raspunsuriDela{-1};
    std::atomic<bool> m_altProgram{false};
    std::atomic<bool> m_gaura{false};
    std::atomic<int> m_primite{0};
    std::atomic<bool> m_aRetinut{false};
    std::atomic<int> m_dupaRetinere{0};
    std::atomic<int> m_raspunsuriTotal{0};
    std::atomic<int> m_intarziere{0};
    std::atomic<int> m_tineMs{0};
    std::atomic<bool> m_tineArmat{false};
    std::atomic<bool> m_tinut{false};
    QElapsedTimer m_ceas;
};

} // namespace testsupport
