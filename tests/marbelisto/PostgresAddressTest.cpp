#include "marbelisto/db/DatabaseSource.h"
#include "marbelisto/db/PostgresUrl.h"
#include "toolkit/Error.h"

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
