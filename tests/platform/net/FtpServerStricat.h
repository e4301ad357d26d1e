/*
 * Runs a scripted FTP peer in a child python3 process, so that a test can watch the client meet a
 * connection that breaks off or stays silent. The constructor picks a port, starts the script on
 * it and waits until it listens; the destructor kills it. A test checks Running() first, then
 * passes Server() to the client. The script gives each connection its own thread and keeps no
 * state between them.
 */
#pragma once

#include "LocalHttpServer.h"
#include "platform/net/Ftp.h"

#include <QFile>
#include <QProcess>

// An FTP peer on 127.0.0.1 that fails as a town hall's site or its link may (python3, no library):
//   "lista-taiata"      sends half the listing, then cuts both connections without its end reply;
//   "incarcare-taiata"  takes a few bytes of an upload, then cuts both connections;
//   "raspuns-scurt"     answers the user name with half a reply line and hangs up;
//   "tacut"             takes the connection and never says a word.
class FtpServerStricat
{
public:
    // The script compares fel only with "tacut" and "raspuns-scurt". Under another name the login
    // succeeds and the command decides the failure: NLST or LIST breaks off after one whole name
    // and a fragment, STOR after at most ten bytes.
    explicit FtpServerStricat(const QString &fel)
    {
        const QString python = QFile::exists("/usr/bin/python3") ? "/usr/bin/python3" : "python3";
        // The port must be known before the start, since the script binds the number it is given
        // and Server() hands out the same one.
        m_port = ClosedLocalPort();
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // The passive port is sent whole for EPSV and as two bytes for PASV: port 50000 becomes
        // 195,80, as 195 * 256 + 80 = 50000.
        const char *server =
            "import socket, sys, threading\n"
            "port, fel = int(sys.argv[1]), sys.argv[2]\n"
            "def client(c):\n"
            "    f = c.makefile('rb')\n"
            "    spune = lambda t: c.sendall(t.encode() + b'\\r\\n')\n"
            "    date = None\n"
            "    try:\n"
            "        if fel == 'tacut':\n"
            "            while c.recv(1024): pass\n"
            "            return\n"
            "        spune('220 gata')\n"
            "        while True:\n"
            "            l = f.readline()\n"
            "            if not l: return\n"
            "            cmd = l.decode('latin-1').strip().split(' ')[0].upper()\n"
            "            if cmd == 'USER':\n"
            "                if fel == 'raspuns-scurt':\n"
            "                    c.sendall(b'33')\n"
            "                    return\n"
            "                spune('331 parola')\n"
            "            elif cmd == 'PASS': spune('230 intrat')\n"
            "            elif cmd == 'PWD': spune('257 \"/\"')\n"
            "            elif cmd == 'TYPE': spune('200 da')\n"
            "            elif cmd in ('EPSV', 'PASV'):\n"
            "                date = socket.socket()\n"
            "                date.bind(('127.0.0.1', 0))\n"
            "                date.listen(1)\n"
            "                p = date.getsockname()[1]\n"
            "                spune('229 pasiv (|||%d|)' % p if cmd == 'EPSV' else\n"
            "                      '227 pasiv (127,0,0,1,%d,%d)' % (p >> 8, p & 255))\n"
            "            elif cmd in ('NLST', 'LIST'):\n"
            "                spune('150 lista')\n"
            "                d, _ = date.accept()\n"
            "                d.sendall(b'Acordare_1.PDF\\r\\nAcord')\n"
            "                d.close()\n"
            "                return\n"
            "            elif cmd == 'STOR':\n"
            "                spune('150 trimite')\n"
            "                d, _ = date.accept()\n"
            "                d.recv(10)\n"
            "                d.close()\n"
            "                return\n"
            "            elif cmd == 'QUIT':\n"
            "                spune('221 gata')\n"
            "                return\n"
            "            else: spune('502 nu')\n"
            "    except OSError:\n"
            "        pass\n"
            "    finally:\n"
            "        c.close()\n"
            "s = socket.socket()\n"
            "s.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)\n"
            "s.bind(('127.0.0.1', port))\n"
            "s.listen(8)\n"
            "while True:\n"
            "    c, _ = s.accept()\n"
            "    threading.Thread(target=client, args=(c,), daemon=True).start()\n";
        // With -c, sys.argv[0] is "-c" itself, so the port arrives as argv[1] and fel as argv[2].
        m_process.start(python, {"-c", QString::fromLatin1(server), QString::number(m_port), fel});
        m_running = m_process.waitForStarted(5000) && WaitUntilListening(m_process, m_port);
    }
    // The script accepts connections in an endless loop, so it has to be killed; the wait lets it
    // end before m_process is destroyed.
    ~FtpServerStricat()
    {
        m_process.kill();
        m_process.waitForFinished(5000);
    }
    bool Running() const { return m_running; }
    // The script takes whatever user and password it is sent. The short timeout is what ends a
    // call to the "tacut" peer.
    net::FtpServer Server() const
    {
        net::FtpServer s;
        s.Host = "127.0.0.1";
        s.Port = m_port;
        s.User = "primaria";
        s.Password = "p@rola";
        s.TimeoutMs = 1500;
        return s;
    }

private:
    QProcess m_process;
    quint16 m_port = 0;
    // Set once by the constructor; it does not follow a script that ends later.
    bool m_running = false;
};
