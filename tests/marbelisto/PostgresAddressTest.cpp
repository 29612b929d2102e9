#include "marbelisto/db/DatabaseSource.h"
#include "marbelisto/db/PostgresUrl.h"
#include "support/TestDatabase.h"
#include "toolkit/Error.h"

#include <QDir>
#include <QProcess>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

using marbelisto::DatabaseSource;
using marbelisto::PostgresUrl;

namespace {

QString refusal(const std::function<void()> &action)
{
    try {
        action();
    } catch (const toolkit::Error &error) {
        EXPECT_EQ(error.number(), toolkit::ErrDatabase);
        return error.description();
    }
    ADD_FAILURE() << "no error";
    return QString();
}

// Sets an environment variable for one scope.
struct EnvironmentScope
{
    EnvironmentScope(const char *name, const QByteArray &value) : name(name), old(qgetenv(name)), had(qEnvironmentVariableIsSet(name))
    {
        qputenv(name, value);
    }
    ~EnvironmentScope() { had ? qputenv(name, old) : qunsetenv(name); }
    const char *name;
    QByteArray old;
    bool had;
};

} // namespace

TEST(PostgresAddress, NamesServerPortDatabaseAndUserButNeverTakesAPassword)
{
    const auto url = PostgresUrl::parse("postgresql://ana@db.example:6543/empresa");
    EXPECT_EQ(QStringList({url.user(), url.host(), QString::number(url.port()), url.databaseName(), url.server(), url.toString()}),
              QStringList({"ana", "db.example", "6543", "empresa", "db.example:6543/empresa",
                           "postgresql://ana@db.example:6543/empresa"}));
    EXPECT_EQ(PostgresUrl::parse("postgresql://localhost/b").port(), 5432);
    const auto written = PostgresUrl::parse(PostgresUrl::parse("postgresql://an%40a@[::1]:5433/b%25").toString());
    EXPECT_EQ(QStringList({written.user(), written.host(), written.server()}), QStringList({"an@a", "::1", "[::1]:5433/b%"}));

    const auto encrypted = PostgresUrl::parse(
        "postgresql://ana@db.example/empresa?sslmode=verify-full&sslrootcert=/etc/ssl/ra%C3%ADz%20de%20O'Brien.crt");
    EXPECT_EQ(QStringList({encrypted.sslMode(), encrypted.sslRootCertificate(), encrypted.connectOptions()}),
              QStringList({"verify-full", "/etc/ssl/raíz de O'Brien.crt",
                           "sslmode=verify-full;sslrootcert='/etc/ssl/raíz de O\\'Brien.crt'"}));
    EXPECT_EQ(PostgresUrl::parse(encrypted.toString()).sslRootCertificate(), encrypted.sslRootCertificate());
    EXPECT_TRUE(encrypted.verifiesCertificate());
    EXPECT_FALSE(PostgresUrl::parse("postgresql://localhost/b?sslmode=require").verifiesCertificate());
    for (const char *wrong : {"postgresql://localhost/b?sslmode=verify", "postgresql://localhost/b?password=x",
                              "postgresql://localhost/b?sslrootcert=a;b"})
        EXPECT_TRUE(refusal([&] { PostgresUrl::parse(wrong); }).startsWith("Dirección de base de datos no válida")) << wrong;

    const QString withPassword = refusal([] { PostgresUrl::parse("postgresql://ana:s3creta@localhost/empresa"); });
    EXPECT_FALSE(withPassword.contains("s3creta")) << withPassword.toStdString();
    EXPECT_TRUE(withPassword.contains("PGPASSFILE")) << withPassword.toStdString();
    for (const char *wrong : {"postgresql://localhost", "postgresql:///empresa", "mysql://localhost/empresa"})
        EXPECT_TRUE(refusal([&] { PostgresUrl::parse(wrong); }).startsWith("Dirección de base de datos no válida")) << wrong;
    EXPECT_TRUE(refusal([] { DatabaseSource::choose("datos/otra.db", "d"); }).contains("postgresql://"));
}

TEST(PostgresAddress, TheEnvironmentChoosesTheServerAndAnUnreachableOneIsNamedWithoutItsPassword)
{
    {
        const EnvironmentScope db("MARBELISTO_DB", QByteArray());
        EXPECT_FALSE(DatabaseSource::choose(QString(), "datos").isServer());
    }
    const EnvironmentScope password("PGPASSWORD", "s3creta");
    const EnvironmentScope db("MARBELISTO_DB", "postgresql://ana@127.0.0.1:1/empresa");
    const DatabaseSource source = DatabaseSource::choose(QString(), "datos");
    ASSERT_TRUE(source.isServer());
    // --db wins over the environment.
    EXPECT_EQ(DatabaseSource::choose("postgresql://127.0.0.1:2/otra", "d").address(), u"postgresql://127.0.0.1:2/otra"_s);

    const QString failure = refusal([&] { source.open(); });
    EXPECT_TRUE(failure.startsWith("No se pudo conectar con el servidor PostgreSQL «127.0.0.1:1/empresa»")) << failure.toStdString();
    EXPECT_FALSE(failure.contains("s3creta")) << failure.toStdString();
}

// A server of the test's own that takes encrypted connections with a certificate for "localhost"
// only: asked by that name it is trusted, asked by its address it is not.
TEST(PostgresAddress, VerifyFullTrustsTheServerByTheNameOnItsCertificateOnly)
{
    if (!testsupport::TestDatabase::postgresRequested())
        GTEST_SKIP() << "needs the PostgreSQL tools";
    QTemporaryDir folder;
    const auto cluster = [&](const QStringList &arguments) {
        QProcess script;
        script.start(u"bash"_s, QStringList{QString::fromUtf8(VONTARELIS_PG_CLUSTER)} + arguments);
        EXPECT_TRUE(script.waitForFinished(120000) && script.exitCode() == 0) << script.readAllStandardError().data();
        return QString::fromUtf8(script.readAllStandardOutput()).trimmed();
    };
    const PostgresUrl started = PostgresUrl::parse(cluster({u"start"_s, folder.path(), u"ssl"_s}));
    const struct Stop
    {
        std::function<void()> stop;
        ~Stop() { stop(); }
    } stopped{[&] { cluster({u"stop"_s, folder.path()}); }};
    const EnvironmentScope passwords("PGPASSFILE", QDir(folder.path()).filePath(u"pgpass"_s).toUtf8());
    const QString trusted = QStringLiteral("?sslmode=verify-full&sslrootcert=%1").arg(QDir(folder.path()).filePath(u"root.crt"_s));
    const auto address = [&](const QString &host) {
        return QStringLiteral("postgresql://%1@%2:%3/postgres").arg(started.user(), host).arg(started.port()) + trusted;
    };

    const QString refused = refusal([&] { DatabaseSource::server(PostgresUrl::parse(address(u"127.0.0.1"_s))).create(false); });
    EXPECT_TRUE(refused.contains(u"no presentó un certificado válido para el nombre «127.0.0.1»"_s)) << refused.toStdString();
    try {
        const auto database = DatabaseSource::server(PostgresUrl::parse(address(u"localhost"_s))).create(false);
        QSqlQuery query(database->connection());
        ASSERT_TRUE(query.exec(u"SELECT ssl FROM pg_stat_ssl WHERE pid = pg_backend_pid()"_s) && query.next());
        EXPECT_TRUE(query.value(0).toBool());
    } catch (const toolkit::Error &error) {
        ADD_FAILURE() << error.description().toStdString();
    }
}
