#include "marbelisto/db/DatabaseSource.h"
#include "marbelisto/db/PostgresUrl.h"
#include "toolkit/Error.h"

#include <gtest/gtest.h>

#include <functional>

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
class EnvironmentScope
{
public:
    EnvironmentScope(const char *name, const QByteArray &value) : m_name(name), m_old(qgetenv(name)), m_had(qEnvironmentVariableIsSet(name))
    {
        qputenv(name, value);
    }
    ~EnvironmentScope()
    {
        if (m_had)
            qputenv(m_name, m_old);
        else
            qunsetenv(m_name);
    }
    EnvironmentScope(const EnvironmentScope &) = delete;
    EnvironmentScope &operator=(const EnvironmentScope &) = delete;

private:
    const char *m_name;
    QByteArray m_old;
    bool m_had;
};

} // namespace

TEST(PostgresAddress, NamesServerPortDatabaseAndUserButNeverTakesAPassword)
{
    const auto url = marbelisto::PostgresUrl::parse(QStringLiteral("postgresql://ana@db.example:6543/empresa"));
    EXPECT_EQ(url.user(), QStringLiteral("ana"));
    EXPECT_EQ(url.host(), QStringLiteral("db.example"));
    EXPECT_EQ(url.port(), 6543);
    EXPECT_EQ(url.databaseName(), QStringLiteral("empresa"));
    EXPECT_EQ(url.server(), QStringLiteral("db.example:6543/empresa"));
    EXPECT_EQ(url.toString(), QStringLiteral("postgresql://ana@db.example:6543/empresa"));
    EXPECT_EQ(marbelisto::PostgresUrl::parse(QStringLiteral("postgresql://localhost/b")).port(), 5432);

    const QString withPassword =
        refusal([] { marbelisto::PostgresUrl::parse(QStringLiteral("postgresql://ana:s3creta@localhost/empresa")); });
    EXPECT_FALSE(withPassword.contains(QStringLiteral("s3creta"))) << withPassword.toStdString();
    EXPECT_TRUE(withPassword.contains(QStringLiteral("PGPASSFILE"))) << withPassword.toStdString();
    for (const char *wrong : {"postgresql://localhost", "postgresql:///empresa", "mysql://localhost/empresa"})
        EXPECT_TRUE(refusal([&] { marbelisto::PostgresUrl::parse(QString::fromLatin1(wrong)); })
                        .startsWith(QStringLiteral("Dirección de base de datos no válida")))
            << wrong;
    EXPECT_TRUE(refusal([] { marbelisto::DatabaseSource::choose(QStringLiteral("/tmp/otra.db"), QStringLiteral("d")); })
                    .contains(QStringLiteral("postgresql://")));
}

TEST(PostgresAddress, TheEnvironmentChoosesTheServerAndAnUnreachableOneIsNamedWithoutItsPassword)
{
    {
        const EnvironmentScope db("MARBELISTO_DB", QByteArray());
        EXPECT_FALSE(marbelisto::DatabaseSource::choose(QString(), QStringLiteral("datos")).isServer());
    }
    const EnvironmentScope password("PGPASSWORD", "s3creta");
    const EnvironmentScope db("MARBELISTO_DB", "postgresql://ana@127.0.0.1:1/empresa");
    const marbelisto::DatabaseSource source = marbelisto::DatabaseSource::choose(QString(), QStringLiteral("datos"));
    ASSERT_TRUE(source.isServer());
    // --db wins over the environment.
    EXPECT_EQ(marbelisto::DatabaseSource::choose(QStringLiteral("postgresql://127.0.0.1:2/otra"), QStringLiteral("d"))
                  .address(),
              QStringLiteral("postgresql://127.0.0.1:2/otra"));

    const QString failure = refusal([&] { source.open(); });
    EXPECT_TRUE(failure.startsWith(QStringLiteral("No se pudo conectar con el servidor PostgreSQL «127.0.0.1:1/empresa»")))
        << failure.toStdString();
    EXPECT_FALSE(failure.contains(QStringLiteral("s3creta"))) << failure.toStdString();
}
