#pragma once

#include <QString>
#include <QStringList>

namespace net {

struct FtpServer
{
    QString Host;
    int Port = 21;
    QString User;
    QString Password;
    int TimeoutMs = 30000;   // connect and stall limit
};

// Uploads localFile in passive mode, replacing a remote file of that name.
// remotePath is relative to the folder the login lands in; empty means the local
// file's own name there. Throws net::Error.
void FtpUpload(const FtpServer &server, const QString &localFile, const QString &remotePath = {});

// The names in the folder the login lands in (NLST), as the server spells them; an empty
// folder gives none. Throws net::Error: a failed listing never reads as an empty folder.
QStringList FtpList(const FtpServer &server);

// The same transfer to a full URL (ftp://, or file:// for a local copy).
void UploadToUrl(const QString &url, const QString &localFile, const QString &user = {},
                 const QString &password = {}, int timeoutMs = 30000);

} // namespace net
