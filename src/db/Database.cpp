/*
 * Connects the program to a Firebird database through the engine's object interface and runs its
 * SQL. Database::Impl holds the attachment; when the path names a server, each engine call runs on
 * a ServerWorker through onWorker/onServer, which also marks a connection lost and may offer to
 * reconnect. Statements go through runHere, which keeps the whole result in a ResultSet, or
 * stream, which hands rows to a sink. Both build an input message from Params and an output
 * message reduced to a few column kinds, and engine errors become DbError through rethrow.
 * Transactions carry the connection number they started on, and lost attachments stay in stale
 * until the last transaction ends.
 */
#include "db/Database.h"

#include "db/DbError.h"
#include "db/NamedParameters.h"
#include "db/ServerWorker.h"
#include "values/Win1252.h"

#include <firebird/Interface.h>

#include <cstring>
#include <optional>
#include <mutex>

using namespace Firebird;

namespace {

// Where a text meets the database's character set: a character it cannot
// hold becomes the layer's one error type, with its category.
QByteArray encodeForDatabase(const QString &text)
{
    // Fails on a character with no Win1252 byte; the error text is the encoder's own.
    Win1252::Encoded encoded = Win1252::encode(text);
    if (!encoded.ok())
        throw DbError(DbError::Category::Encoding, encoded.error);
    return std::move(encoded.bytes);
}

// Character-set ids as the engine's metadata reports them; buildOutput leaves columns of
// kCharsetNone and kCharsetOctets in their declared set and converts all other text to
// kCharsetWin1252.
constexpr unsigned kCharsetNone = 0;
constexpr unsigned kCharsetOctets = 1;
constexpr unsigned kCharsetWin1252 = 53;

// Every engine object used in this file comes from here: status objects, the util interface and
// the dispatcher.
IMaster *master() { return fb_get_master_interface(); }

// Maps one engine error code to a category; unlisted codes give General, which the status-walking
// overload below treats as a reason to keep looking.
DbError::Category categoryOf(ISC_STATUS code)
{
    switch (code) {
    case isc_unique_key_violation:
    case isc_no_dup:
    case isc_foreign_key:
    case isc_not_valid:
    case isc_check_constraint:
        return DbError::Category::ConstraintViolation;
    case isc_lock_conflict:
    case isc_lock_timeout:
    case isc_deadlock:
    case isc_update_conflict:
        return DbError::Category::LockConflict;
    case isc_network_error:
    case isc_net_read_err:
    case isc_net_write_err:
    case isc_lost_db_connection:
    case isc_io_error:
    case isc_bad_db_format:
    case isc_unavailable:
    case isc_login:
    case isc_shutdown:
    case isc_att_shutdown:
    case isc_conn_lost:
        return DbError::Category::Connection;
    default:
        return DbError::Category::General;
    }
}

// Every code of the status is looked at, not only the first: the engine may
// put a general code before the one that tells the kind. The first code that
// names a category decides.
DbError::Category categoryOf(const intptr_t *errors)
{
    if (!errors)
        return DbError::Category::General;
    // Walks kind/value pairs up to isc_arg_end, and only isc_arg_gds entries are error codes. For
    // example, a general code, then a string argument, then isc_no_dup: the first maps to General
    // and is passed over, the string's slots are skipped, and isc_no_dup gives
    // ConstraintViolation.
    for (const intptr_t *arg = errors; *arg != isc_arg_end;) {
        const intptr_t kind = *arg++;
        const intptr_t value = *arg++;
        if (kind == isc_arg_cstring) // length, then the text
            ++arg;
        if (kind != isc_arg_gds)
            continue;
        const DbError::Category category = categoryOf(ISC_STATUS(value));
        if (category != DbError::Category::General)
            return category;
    }
    return DbError::Category::General;
}

// A text longer than its column is told in Portuguese, with the column's
// length and the text's when the engine gives them; empty for other errors.
QString truncationText(const intptr_t *errors)
{
    // Both facts are gathered over the whole vector, because the truncation code and the limits
    // code are separate entries.
    bool truncated = false;
    QString limits;
    for (const intptr_t *arg = errors; arg && *arg != isc_arg_end;) {
        const intptr_t kind = *arg++;
        const intptr_t value = *arg++;
        if (kind == isc_arg_cstring)
            ++arg;
        if (kind != isc_arg_gds)
            continue;
        truncated = truncated || value == isc_string_truncation;
        // After the limits code, arg points at its two number arguments, the column's length first
        // and then the text's; limits 10 and 14 give " (cabem 10 caracteres, foram digitados 14)".
        // Those number entries are then skipped by the continue above.
        if (value == isc_trunc_limits && arg[0] == isc_arg_number && arg[2] == isc_arg_number)
            limits = QStringLiteral(" (cabem %1 caracteres, foram digitados %2)").arg(arg[1]).arg(arg[3]);
    }
    // Without isc_string_truncation the result is empty even when limits were read, and rethrow
    // then falls back on the engine's formatted text.
    return truncated ? QStringLiteral("Texto maior do que o campo permite") + limits : QString();
}

// Turns an engine exception into a DbError. The message is truncationText's when it gives one,
// else the formatted status decoded from Win1252. The code is the second slot when the vector
// opens with a gds entry, else 0, and the SQL code comes from isc_sqlcode.
[[noreturn]] void rethrow(const FbException &e)
{
    IStatus *st = e.getStatus();
    // strlen below relies on formatStatus ending its text within this buffer, so a longer status
    // is cut to fit.
    char buf[2048];
    master()->getUtilInterface()->formatStatus(buf, sizeof buf, st);
    const intptr_t *errors = st->getErrors();
    const ISC_STATUS code = (errors && errors[0] == isc_arg_gds) ? ISC_STATUS(errors[1]) : 0;
    const long long sqlCode = errors ? isc_sqlcode(reinterpret_cast<const ISC_STATUS *>(errors)) : 0;
    const QString truncation = truncationText(errors);
    throw DbError(categoryOf(errors), truncation.isEmpty() ? Win1252::decode(buf, int(strlen(buf))) : truncation,
                  sqlCode, code);
}

// Owns a Firebird status object and the throwing wrapper around it.
struct Status {
    IStatus *raw = master()->getStatus();
    ThrowStatusWrapper w{raw};
    ~Status() { raw->dispose(); }
    // Unary & is overloaded so call sites write &st and pass the wrapper, which throws FbException
    // on an engine error, while the raw status stays owned and disposed here.
    ThrowStatusWrapper *operator&() { return &w; }
};

// Holds one reference to an engine object and releases it at scope end; code that has already
// closed the object sets p to null, so the destructor does not release it a second time.
template <class T> struct Released {
    T *p = nullptr;
    ~Released()
    {
        if (p)
            p->release();
    }
    T *operator->() const { return p; }
    operator T *() const { return p; }
};

// Seconds passed as isc_dpb_connect_timeout, and only for paths reached through a server.
constexpr int kConnectTimeoutSeconds = 10;

// "host:folder", "host/port:folder": reached through a server. "C:\\..." is a
// local drive.
bool throughServer(const QString &path, Database::Engine engine)
{
    // A colon at index 0 or 1 does not count: "C:\\data\\x.fdb" has it at 1 and stays local, while
    // "srv:/data/x.fdb" has it at 3 and goes through a server. With Engine::Embedded no path goes
    // through a server.
    return engine == Database::Engine::Any && path.indexOf(u':') > 1;
}

QByteArray pathBytes(const QString &path)
{
    // the file name goes to the engine in the connection's character set
    return path.toLocal8Bit();
}

// One engine message: the metadata that lays it out and a zeroed buffer of its length; it owns one
// reference to meta, released with the Message.
struct Message {
    std::vector<unsigned char> buffer;
    IMessageMetadata *meta = nullptr;
    // Output only: where each column lies in the buffer, and how many blobs a row has.
    std::vector<FetchedColumn> columns;
    int blobCount = 0;
    ~Message()
    {
        if (meta)
            meta->release();
    }
};

// The low bit of an engine type only flags nullable, so it is masked off. buildOutput has already
// turned fixed text, small integers and floats into VARYING, INT64 and DOUBLE, so those need no
// case here.
FetchedColumn::Kind kindOf(unsigned type)
{
    switch (type & ~1u) {
    case SQL_VARYING:
        return FetchedColumn::Kind::Text;
    case SQL_INT64:
        return FetchedColumn::Kind::Number;
    case SQL_DOUBLE:
        return FetchedColumn::Kind::Real;
    case SQL_TYPE_DATE:
        return FetchedColumn::Kind::Date;
    case SQL_TYPE_TIME:
        return FetchedColumn::Kind::Time;
    case SQL_TIMESTAMP:
        return FetchedColumn::Kind::Timestamp;
    case SQL_BOOLEAN:
        return FetchedColumn::Kind::Boolean;
    case SQL_BLOB:
        return FetchedColumn::Kind::Blob;
    default:
        return FetchedColumn::Kind::Unsupported;
    }
}

// The columns' places, read once from the output metadata instead of a few
// calls through the engine's interface for every cell of every row.
void describeColumns(ThrowStatusWrapper *st, Message &msg)
{
    const unsigned count = msg.meta->getCount(st);
    msg.columns.resize(count);
    msg.blobCount = 0;
    for (unsigned i = 0; i < count; ++i) {
        FetchedColumn &c = msg.columns[i];
        c.kind = kindOf(msg.meta->getType(st, i));
        c.offset = msg.meta->getOffset(st, i);
        c.nullOffset = msg.meta->getNullOffset(st, i);
        // Scale is kept as a count of decimal places: the engine reports -2 for two places, which
        // gives 2. Non-number columns keep 0.
        c.scale = c.kind == FetchedColumn::Kind::Number ? std::max(0, -msg.meta->getScale(st, i)) : 0;
        // Blob columns are numbered 0, 1, … in column order, so a row's blob texts fit in an array
        // of blobCount strings; other columns get -1.
        c.blob = c.kind == FetchedColumn::Kind::Blob ? msg.blobCount++ : -1;
    }
}

// Converts an engine time to QTime: 12:30:00 arrives as 450 000 000 and becomes 45 000 000 ms, and
// the integer division drops any tenth of a millisecond.
QTime timeOf(ISC_TIME t)
{
    // ten-thousandths of a second since midnight
    return QTime::fromMSecsSinceStartOfDay(int(t / 10));
}

} // namespace

// Converts one cell into a SqlValue by reading the raw row buffer at the column's offset. A null
// cell returns before its kind is looked at, and an Unsupported kind ends in a Conversion error.
SqlValue FetchedRow::value(int column) const
{
    if (isNull(column))
        return SqlValue::null();
    const FetchedColumn &c = at(column);
    const unsigned char *field = m_buffer + c.offset;
    switch (c.kind) {
    case FetchedColumn::Kind::Text: {
        const std::string_view b = bytes(column);
        return Win1252::decode(b.data(), int(b.size()));
    }
    case FetchedColumn::Kind::Number:
        return SqlValue(Decimal(units(column), c.scale));
    case FetchedColumn::Kind::Real: {
        // memcpy reads the value without assuming the buffer is aligned for its type.
        double d;
        memcpy(&d, field, sizeof d);
        return d;
    }
    case FetchedColumn::Kind::Date:
        return QDate::fromJulianDay(julianDay(column));
    case FetchedColumn::Kind::Time: {
        ISC_TIME t;
        memcpy(&t, field, sizeof t);
        return timeOf(t);
    }
    case FetchedColumn::Kind::Timestamp: {
        ISC_TIMESTAMP e;
        memcpy(&e, field, sizeof e);
        // Timestamp days count from the engine's epoch; adding kJulianDayOfEpoch, after widening
        // to 64 bits, gives the Julian day that QDate expects.
        return QDateTime(QDate::fromJulianDay(std::int64_t(e.timestamp_date) + kJulianDayOfEpoch),
                         timeOf(e.timestamp_time));
    }
    case FetchedColumn::Kind::Boolean:
        // Booleans come back as the texts S or N rather than as a bool, and any nonzero byte reads
        // as S.
        return *field ? QStringLiteral("S") : QStringLiteral("N");
    case FetchedColumn::Kind::Blob:
        // The blob's text was already read by readBlobs into the array this row was given.
        return m_blobs[c.blob];
    case FetchedColumn::Kind::Unsupported:
        break;
    }
    throw DbError(DbError::Category::Conversion, QStringLiteral("Tipo de campo não suportado"));
}

namespace {} // namespace

// State behind one Database: the current attachment and how it was opened, the server worker when
// there is one, and the bookkeeping for a lost connection.
struct Database::Impl {
    IAttachment *att = nullptr;
    QString path;
    Engine engine = Engine::Any;

    // Through a server only: the thread the calls run on and what the
    // operator sees while they wait.
    std::unique_ptr<ServerWorker> worker;
    // Not owned and may be null; while it is null, no reconnect is ever offered.
    ServerWaiting *waiting = nullptr;
    ServerWaitTimes waitTimes;
    // Counts the attachments, so that a transaction of a lost one is known.
    unsigned connection = 0;
    // Set by the first Connection error seen through a server, or by a failed reconnect; cleared
    // by a successful attach or by detach. lostText keeps the message that every later refusal
    // repeats.
    bool lost = false;
    QString lostText;
    // Raised by each Transaction's constructor and lowered by its destructor; a reconnect is
    // offered only at zero.
    int liveTransactions = 0;
    // Lost attachments that transactions still refer to; released with the last of them.
    std::vector<IAttachment *> stale;

    // Detaches the current attachment first, then drops any stale ones still kept.
    ~Impl()
    {
        detach();
        releaseStale();
    }

    // Runs f on the server's worker (the caller waits, see ServerWorker), or
    // here with the embedded engine.
    template <class F> auto onWorker(F &&f) -> decltype(f())
    {
        using R = decltype(f());
        // With the embedded engine, or when no server attach has been made, f runs on the caller's
        // thread.
        if (!worker)
            return f();
        // The cancel callback captures the attachment as it is now: abort asks for
        // fb_cancel_abort, otherwise for fb_cancel_raise.
        IAttachment *cancelled = att;
        const PendingCall::Cancel cancel = [cancelled](bool abort) {
            CheckStatusWrapper st(master()->getStatus());
            cancelled->cancelOperation(&st, abort ? fb_cancel_abort : fb_cancel_raise);
            st.dispose();
        };
        if constexpr (std::is_void_v<R>) {
            // With no attachment there is nothing to cancel, so an empty Cancel is passed.
            worker->run(f, cancelled ? cancel : PendingCall::Cancel(), waiting, waitTimes);
        } else {
            // The result is built inside the worker's lambda; optional allows an R with no default
            // constructor.
            std::optional<R> result;
            worker->run([&] { result.emplace(f()); }, cancelled ? cancel : PendingCall::Cancel(), waiting, waitTimes);
            return std::move(*result);
        }
    }

    // onWorker, and a connection found lost is told to the operator once,
    // with the offer to connect again (not when the operator gave the call
    // up: the server did not answer).
    template <class F> auto onServer(F &&f) -> decltype(f())
    {
        try {
            return onWorker(std::forward<F>(f));
        } catch (const DbError &e) {
            // Only the first Connection error while a worker exists marks the attachment lost;
            // later errors of that kind pass through unchanged.
            if (e.category() == DbError::Category::Connection && worker && !lost) {
                lost = true;
                lostText = e.message();
                if (!worker->lastGivenUp())
                    offerReconnect();
            }
            // Always rethrown, even after a reconnect that worked: the failed call is not
            // repeated.
            throw;
        }
    }

    // True when the operator chose to connect again and it worked.
    bool offerReconnect()
    {
        // Returns false without trying when there is no ServerWaiting or the operator declines.
        if (!waiting || !waiting->offerReconnect(lostText))
            return false;
        if (att)
            stale.push_back(att); // its transactions still hold it
        att = nullptr;
        try {
            // Reattaches to the same path and engine. The detach inside attach does nothing now
            // that att is null, so the lost attachment is left untouched here.
            attach(path, engine, false);
            return true;
        } catch (const DbError &e) {
            lost = true;
            lostText = e.message();
            waiting->reconnectFailed(e.message());
            return false;
        }
    }

    // Runs when the last transaction ends and from the destructor. A detach that succeeds lets go
    // of the attachment; one that fails leaves it held, so it is released by hand.
    void releaseStale()
    {
        for (IAttachment *a : stale) {
            CheckStatusWrapper st(master()->getStatus());
            a->detach(&st); // the connection is gone: fails at once
            if (st.getState() & IStatus::STATE_ERRORS)
                a->release();
            st.dispose();
        }
        stale.clear();
    }

    // Detaches through the worker when there is one; if the engine or the worker reports an error,
    // the reference is released instead. Either way att is cleared and lost is reset.
    void detach()
    {
        if (!att)
            return;
        Status st;
        try {
            onWorker([&] { att->detach(&st); });
        } catch (const FbException &) {
            att->release();
        } catch (const DbError &) {
            att->release();
        }
        att = nullptr;
        lost = false;
    }

    // Builds the attach parameters: credentials from the global store, WIN1252 as the connection
    // character set and dialect 3. Creating also sets the database's character set and page size,
    // and Embedded limits the providers to Engine12. The caller disposes of the builder.
    IXpbBuilder *dpb(ThrowStatusWrapper *st, Engine engine, bool creating)
    {
        IXpbBuilder *b = master()->getUtilInterface()->getXpbBuilder(st, IXpbBuilder::DPB, nullptr, 0);
        const Credentials login = credentials();
        b->insertString(st, isc_dpb_user_name, login.user.toUtf8().constData());
        b->insertString(st, isc_dpb_password, login.password.toUtf8().constData());
        b->insertString(st, isc_dpb_lc_ctype, "WIN1252");
        b->insertInt(st, isc_dpb_sql_dialect, 3);
        if (creating) {
            b->insertString(st, isc_dpb_set_db_charset, "WIN1252");
            b->insertInt(st, isc_dpb_page_size, 8192);
        }
        if (engine == Engine::Embedded)
            b->insertString(st, isc_dpb_config, "Providers=Engine12");
        return b;
    }

    void attach(const QString &p, Engine engine, bool creating)
    {
        // Detaches first, so a failed open leaves the Database closed, with path, engine and
        // connection number unchanged.
        detach();
        Status st;
        IXpbBuilder *b = nullptr;
        try {
            b = dpb(&st, engine, creating);
            // A server that does not answer the attach (frozen, say) is given
            // up on after a while instead of holding the program.
            if (throughServer(p, engine))
                b->insertInt(&st, isc_dpb_connect_timeout, kConnectTimeoutSeconds);
            // Released on every path: a failed attempt (a connection test
            // with a wrong folder, say) would otherwise leak the dispatcher.
            Released<IProvider> prov{master()->getDispatcher()};
            const QByteArray file = pathBytes(p);
            const unsigned len = b->getBufferLength(&st);
            const unsigned char *buf = b->getBuffer(&st);
            att = creating ? prov->createDatabase(&st, file.constData(), len, buf)
                           : prov->attachDatabase(&st, file.constData(), len, buf);
            // Disposed only after the engine has used buf, which points into the builder.
            b->dispose();
            path = p;
            this->engine = engine;
            // Each successful attach gets a new number; transactions started earlier keep the old
            // one, and select, execute and commit refuse them.
            ++connection;
            lost = false;
            // A local attach drops a worker left from an earlier server attach; a server attach
            // keeps an existing one.
            if (!throughServer(p, engine))
                worker.reset();
            else if (!worker)
                worker = std::make_unique<ServerWorker>();
        } catch (const FbException &e) {
            if (b)
                b->dispose();
            rethrow(e);
        }
    }

    ITransaction *startTransaction(Transaction::Access access)
    {
        // A lost connection is offered again at every later start, while no
        // transaction of it is still open.
        if (lost && !(liveTransactions == 0 && offerReconnect()))
            throw DbError(DbError::Category::Connection, lostText);
        // Reached after a failed reconnect too, which leaves att null.
        if (!att)
            throw DbError(DbError::Category::Connection, QStringLiteral("Banco de dados não conectado"));
        // Waits on a lock held by another workstation, but not for ever: the
        // wait ends with a LockConflict error the caller reports.
        static const unsigned char tpb[] = {isc_tpb_version3,
                                            isc_tpb_write,
                                            isc_tpb_read_committed,
                                            isc_tpb_rec_version,
                                            isc_tpb_wait,
                                            isc_tpb_lock_timeout,
                                            1,
                                            kLockTimeoutSeconds};
        // In tpb above, the 1 before kLockTimeoutSeconds is that value's length in bytes, so it
        // must fit in one byte. The read-only block waits with no timeout.
        static const unsigned char readOnlyTpb[] = {isc_tpb_version3, isc_tpb_read, isc_tpb_read_committed,
                                                    isc_tpb_rec_version, isc_tpb_wait};
        const bool readOnly = access == Transaction::Access::ReadOnly;
        // Runs through onServer, so a lost connection found at the start is noticed and may lead
        // to an offer to reconnect.
        return onServer([&] {
            Status st;
            try {
                return readOnly ? att->startTransaction(&st, sizeof readOnlyTpb, readOnlyTpb)
                                : att->startTransaction(&st, sizeof tpb, tpb);
            } catch (const FbException &e) {
                rethrow(e);
            }
        });
    }

    static void buildInput(ThrowStatusWrapper *st, IStatement *stmt, const NamedParameters &np, const Params &params,
                           Message &msg);
    static void buildOutput(ThrowStatusWrapper *st, IStatement *stmt, Message &msg, QStringList &names);
    // The blob columns of a row, read into blobs[FetchedColumn::blob].
    void readBlobs(ThrowStatusWrapper *st, ITransaction *tra, const Message &msg, const unsigned char *buf,
                   QString *blobs);
    std::vector<SqlValue> readRow(ThrowStatusWrapper *st, ITransaction *tra, const Message &msg);

    // Through onServer, so a connection lost during a whole-result statement is noticed.
    ResultSet run(ITransaction *tra, const QString &sql, const Params &params, qint64 *affected)
    {
        return onServer([&] { return runHere(tra, sql, params, affected); });
    }
    ResultSet runHere(ITransaction *tra, const QString &sql, const Params &params, qint64 *affected);
    qint64 stream(ITransaction *tra, const QString &sql, const Params &params, const Database::FetchedRowSink &sink);
};

// Builds the input message in two passes. First each parameter's type is set from the value the
// caller gave, not from what the statement declares, and the engine converts between them. Then
// the buffer of the resulting layout is filled. Names come from NamedParameters in placeholder
// order and are looked up in Params without regard to case.
void Database::Impl::buildInput(ThrowStatusWrapper *st, IStatement *stmt, const NamedParameters &np,
                                const Params &params, Message &msg)
{
    Released<IMessageMetadata> described{stmt->getInputMetadata(st)};
    const unsigned count = described->getCount(st);
    // A count that differs from the parsed names is refused with a Usage error before any value is
    // looked up.
    if (count != unsigned(np.names.size()))
        throw DbError(DbError::Category::Usage, QStringLiteral("Número de parâmetros não confere"));
    // With no parameters msg.meta stays null, and callers pass a null input to the engine.
    if (count == 0)
        return;

    std::vector<const SqlValue *> values(count);
    std::vector<QByteArray> texts(count);
    Released<IMetadataBuilder> b{described->getBuilder(st)};
    for (unsigned i = 0; i < count; ++i) {
        const SqlValue *v = params.find(np.names[int(i)]);
        if (!v)
            throw DbError(DbError::Category::Usage, QStringLiteral("Parâmetro sem valor: %1").arg(np.names[int(i)]));
        values[i] = v;
        const auto &s = v->storage();
        // A null keeps the declared type, only made nullable, since no value bytes are written.
        if (std::holds_alternative<std::monostate>(s)) {
            b->setType(st, i, described->getType(st, i) | 1);
        } else if (auto text = std::get_if<QString>(&s)) {
            // The encoded text is kept for the second pass, and its length sizes the VARCHAR. The
            // minimum of 1 means "" is declared with length 1 and written with a length prefix of
            // 0.
            texts[i] = encodeForDatabase(*text);
            b->setType(st, i, SQL_VARYING | 1);
            b->setCharSet(st, i, kCharsetWin1252);
            b->setLength(st, i, unsigned(std::max<qsizetype>(1, texts[i].size())));
        } else if (auto dec = std::get_if<Decimal>(&s)) {
            b->setType(st, i, SQL_INT64 | 1);
            b->setLength(st, i, sizeof(ISC_INT64));
            // The engine's scale is minus the places: a Decimal with units 1234 and scale 2
            // (12.34) is declared with scale -2.
            b->setScale(st, i, -dec->scale());
        } else if (std::holds_alternative<std::int64_t>(s)) {
            b->setType(st, i, SQL_INT64 | 1);
            b->setLength(st, i, sizeof(ISC_INT64));
            b->setScale(st, i, 0);
        } else if (std::holds_alternative<double>(s)) {
            b->setType(st, i, SQL_DOUBLE | 1);
            b->setLength(st, i, sizeof(double));
        } else if (std::holds_alternative<QDate>(s)) {
            b->setType(st, i, SQL_TYPE_DATE | 1);
            b->setLength(st, i, sizeof(ISC_DATE));
        } else if (std::holds_alternative<QTime>(s)) {
            b->setType(st, i, SQL_TYPE_TIME | 1);
            b->setLength(st, i, sizeof(ISC_TIME));
        } else if (std::holds_alternative<QDateTime>(s)) {
            b->setType(st, i, SQL_TIMESTAMP | 1);
            b->setLength(st, i, sizeof(ISC_TIMESTAMP));
        }
    }
    // The built layout gives each field's offset; the buffer starts zeroed.
    msg.meta = b->getMetadata(st);
    msg.buffer.assign(msg.meta->getMessageLength(st), 0);
    IUtil *util = master()->getUtilInterface();
    for (unsigned i = 0; i < count; ++i) {
        unsigned char *field = msg.buffer.data() + msg.meta->getOffset(st, i);
        auto *null = reinterpret_cast<short *>(msg.buffer.data() + msg.meta->getNullOffset(st, i));
        const auto &s = values[i]->storage();
        *null = std::holds_alternative<std::monostate>(s) ? -1 : 0;
        if (std::holds_alternative<QString>(s)) {
            // A VARCHAR field is a 2-byte length followed by the bytes themselves.
            const auto n = static_cast<unsigned short>(texts[i].size());
            memcpy(field, &n, sizeof n);
            memcpy(field + sizeof n, texts[i].constData(), n);
        } else if (auto dec = std::get_if<Decimal>(&s)) {
            const ISC_INT64 u = dec->units();
            memcpy(field, &u, sizeof u);
        } else if (auto iv = std::get_if<std::int64_t>(&s)) {
            const ISC_INT64 u = *iv;
            memcpy(field, &u, sizeof u);
        } else if (auto dv = std::get_if<double>(&s)) {
            memcpy(field, dv, sizeof(double));
        } else if (auto d = std::get_if<QDate>(&s)) {
            // encodeDate and encodeTime turn calendar parts into the engine's format; milliseconds
            // times 10 give ten-thousandths, the inverse of timeOf.
            const ISC_DATE e = util->encodeDate(unsigned(d->year()), unsigned(d->month()), unsigned(d->day()));
            memcpy(field, &e, sizeof e);
        } else if (auto t = std::get_if<QTime>(&s)) {
            const ISC_TIME e = util->encodeTime(unsigned(t->hour()), unsigned(t->minute()), unsigned(t->second()),
                                                unsigned(t->msec()) * 10);
            memcpy(field, &e, sizeof e);
        } else if (auto ts = std::get_if<QDateTime>(&s)) {
            const QDate d = ts->date();
            const QTime t = ts->time();
            ISC_TIMESTAMP e;
            e.timestamp_date = util->encodeDate(unsigned(d.year()), unsigned(d.month()), unsigned(d.day()));
            e.timestamp_time = util->encodeTime(unsigned(t.hour()), unsigned(t.minute()), unsigned(t.second()),
                                                unsigned(t.msec()) * 10);
            memcpy(field, &e, sizeof e);
        }
    }
}

// Takes the engine's output description and rewrites each column into a form FetchedRow reads. All
// text becomes nullable VARCHAR, converted to Win1252 unless NONE or OCTETS; integers become INT64
// with their scale, floats become DOUBLE, and other types stay as declared but nullable.
void Database::Impl::buildOutput(ThrowStatusWrapper *st, IStatement *stmt, Message &msg, QStringList &names)
{
    Released<IMessageMetadata> described{stmt->getOutputMetadata(st)};
    const unsigned count = described->getCount(st);
    // A statement with no output leaves msg.meta null, and runHere then executes with no output
    // buffer.
    if (count == 0)
        return;
    Released<IMetadataBuilder> b{described->getBuilder(st)};
    for (unsigned i = 0; i < count; ++i) {
        const char *alias = described->getAlias(st, i);
        // The alias is used when there is one, else the field name: "SELECT NAME AS N" gives N.
        names << QString::fromLatin1(alias && *alias ? alias : described->getField(st, i));
        switch (described->getType(st, i) & ~1u) {
        case SQL_TEXT:
        case SQL_VARYING: {
            const unsigned cs = described->getCharSet(st, i);
            b->setType(st, i, SQL_VARYING | 1);
            if (cs != kCharsetOctets && cs != kCharsetNone)
                b->setCharSet(st, i, kCharsetWin1252);
            break;
        }
        case SQL_SHORT:
        case SQL_LONG:
        case SQL_INT64:
            b->setType(st, i, SQL_INT64 | 1);
            b->setLength(st, i, sizeof(ISC_INT64));
            break;
        case SQL_FLOAT:
        case SQL_DOUBLE:
        case SQL_D_FLOAT:
            b->setType(st, i, SQL_DOUBLE | 1);
            b->setLength(st, i, sizeof(double));
            break;
        default:
            b->setType(st, i, described->getType(st, i) | 1);
            break;
        }
    }
    msg.meta = b->getMetadata(st);
    msg.buffer.assign(msg.meta->getMessageLength(st), 0);
    // Reads the column places once from the final layout, after the buffer is sized.
    describeColumns(st, msg);
}

// For each blob column whose null flag is clear, opens the blob by its id in the given
// transaction, reads it in 8 KiB chunks until no data is left, and decodes it from Win1252; a null
// blob leaves an empty string. buf may be any row slot, not only msg.buffer.
void Database::Impl::readBlobs(ThrowStatusWrapper *st, ITransaction *tra, const Message &msg, const unsigned char *buf,
                               QString *blobs)
{
    for (const FetchedColumn &c : msg.columns) {
        if (c.kind != FetchedColumn::Kind::Blob)
            continue;
        QString &text = blobs[c.blob];
        // Cleared first because stream reuses the same strings in every batch.
        text.clear();
        short null;
        memcpy(&null, buf + c.nullOffset, sizeof null);
        if (null)
            continue;
        ISC_QUAD id;
        memcpy(&id, buf + c.offset, sizeof id);
        Released<IBlob> blob{att->openBlob(st, tra, &id, 0, nullptr)};
        QByteArray bytes;
        char chunk[8192];
        for (;;) {
            unsigned got = 0;
            // Any result other than no-data appends the bytes got, a partial segment included.
            const int rc = blob->getSegment(st, sizeof chunk, chunk, &got);
            if (rc == IStatus::RESULT_NO_DATA)
                break;
            bytes.append(chunk, int(got));
        }
        blob->close(st);
        blob.p = nullptr;
        text = Win1252::decode(bytes);
    }
}

// Copies the row in msg.buffer into owned SqlValues for a ResultSet; the blob texts are read first
// so FetchedRow can hand them out.
std::vector<SqlValue> Database::Impl::readRow(ThrowStatusWrapper *st, ITransaction *tra, const Message &msg)
{
    std::vector<QString> blobs(std::size_t(msg.blobCount));
    readBlobs(st, tra, msg, msg.buffer.data(), blobs.data());
    const FetchedRow row(msg.columns, msg.buffer.data(), blobs.data());
    std::vector<SqlValue> values;
    values.reserve(msg.columns.size());
    for (int i = 0; i < row.columnCount(); ++i)
        values.push_back(row.value(i));
    return values;
}

// Runs a statement to its end on the current thread: prepare the encoded text and build both
// messages. A select then has every row of its cursor fetched into the ResultSet; any other
// statement is executed once, keeping the one output row it may return.
ResultSet Database::Impl::runHere(ITransaction *tra, const QString &sql, const Params &params, qint64 *affected)
{
    // Named placeholders are rewritten by NamedParameters, whose names list keeps their order for
    // buildInput.
    const NamedParameters np = NamedParameters::parse(sql);
    const QByteArray text = encodeForDatabase(np.sql);
    Status st;
    IStatement *stmt = nullptr;
    try {
        stmt =
            att->prepare(&st, tra, unsigned(text.size()), text.constData(), 3, IStatement::PREPARE_PREFETCH_METADATA);
        Message in;
        buildInput(&st, stmt, np, params, in);
        Message out;
        QStringList names;
        buildOutput(&st, stmt, out, names);
        ResultSet rows(names);
        void *inBuf = in.meta ? in.buffer.data() : nullptr;
        // Select and select-for-update need a cursor; every other statement kind is executed.
        if (stmt->getType(&st) == isc_info_sql_stmt_select || stmt->getType(&st) == isc_info_sql_stmt_select_for_upd) {
            Released<IResultSet> cursor{stmt->openCursor(&st, tra, in.meta, inBuf, out.meta, 0)};
            while (cursor->fetchNext(&st, out.buffer.data()) == IStatus::RESULT_OK)
                rows.appendRow(readRow(&st, tra, out));
            cursor->close(&st);
            cursor.p = nullptr;
        } else {
            stmt->execute(&st, tra, in.meta, inBuf, out.meta, out.meta ? out.buffer.data() : nullptr);
            if (out.meta)
                rows.appendRow(readRow(&st, tra, out));
        }
        // Read after the fetch or execute; a null affected skips the call.
        if (affected)
            *affected = qint64(stmt->getAffectedRecords(&st));
        // On success free releases the statement; on any failure below it is released without
        // being freed.
        stmt->free(&st);
        return rows;
    } catch (const FbException &e) {
        if (stmt)
            stmt->release();
        rethrow(e);
    } catch (...) {
        if (stmt)
            stmt->release();
        throw;
    }
}

// Works like runHere but hands each row to the sink as a FetchedRow pointing into a reused buffer
// instead of keeping it. It returns the number of rows handed over, the one the sink refused
// included.
qint64 Database::Impl::stream(ITransaction *tra, const QString &sql, const Params &params,
                              const Database::FetchedRowSink &sink)
{
    const NamedParameters np = NamedParameters::parse(sql);
    const QByteArray text = encodeForDatabase(np.sql);
    Status st;
    IStatement *stmt = nullptr;
    IResultSet *cursor = nullptr;
    Message in;
    Message out;
    QStringList names;
    // Cleanup on failure drops the references without closing or freeing them, and nulls them so a
    // second call does nothing.
    auto release = [&] {
        if (cursor)
            cursor->release();
        if (stmt)
            stmt->release();
        cursor = nullptr;
        stmt = nullptr;
    };
    // Through a server the fetches run on the worker a batch at a time and
    // the rows reach the sink here, on the caller's thread, between batches.
    // Each row is fetched straight into its slot of one buffer kept for the
    // whole statement: no allocation a row.
    const int batch = worker ? 500 : 1;
    // Each step runs through onServer, with engine exceptions turned into DbError inside the call,
    // so the lost-connection check sees them.
    const auto onServerChecked = [&](auto &&f) {
        onServer([&] {
            try {
                f();
            } catch (const FbException &e) {
                rethrow(e);
            }
        });
    };
    try {
        // Prepare, both messages and the cursor open in one worker call; the columns callback then
        // gets the names on the caller's thread.
        onServerChecked([&] {
            stmt = att->prepare(&st, tra, unsigned(text.size()), text.constData(), 3,
                                IStatement::PREPARE_PREFETCH_METADATA);
            buildInput(&st, stmt, np, params, in);
            buildOutput(&st, stmt, out, names);
            cursor = stmt->openCursor(&st, tra, in.meta, in.meta ? in.buffer.data() : nullptr, out.meta, 0);
        });
        if (sink.columns)
            sink.columns(names);
        // The message length is rounded up to a multiple of 8 so each slot starts on an 8-byte
        // boundary from the buffer's start: a 61-byte row takes 64 bytes, and a batch of 500 a 32
        // 000-byte buffer.
        const std::size_t stride = (out.buffer.size() + 7) / 8 * 8;
        std::vector<unsigned char> batchBuffer(stride * std::size_t(batch));
        // blobCount strings for each slot, in slot order, so row i's blobs start at i * blobCount.
        std::vector<QString> blobs(std::size_t(batch * out.blobCount));
        qint64 handed = 0;
        bool more = true;
        bool stopped = false;
        while (more && !stopped) {
            int fetched = 0;
            onServerChecked([&] {
                while (fetched < batch) {
                    unsigned char *place = batchBuffer.data() + stride * std::size_t(fetched);
                    // Anything but OK ends the statement: more becomes false, and the rows already
                    // in this batch are still handed over.
                    if (cursor->fetchNext(&st, place) != IStatus::RESULT_OK) {
                        more = false;
                        break;
                    }
                    if (out.blobCount)
                        readBlobs(&st, tra, out, place, blobs.data() + fetched * out.blobCount);
                    ++fetched;
                }
            });
            for (int i = 0; i < fetched; ++i) {
                ++handed;
                const FetchedRow row(out.columns, batchBuffer.data() + stride * std::size_t(i),
                                     blobs.data() + i * out.blobCount);
                // A false from the row callback stops: the rest of the batch is dropped and the
                // cursor is closed below. Rows point into batchBuffer, so a sink must copy what it
                // keeps before the next batch overwrites the slots.
                if (sink.row && !sink.row(row)) {
                    stopped = true;
                    break;
                }
            }
        }
        onServerChecked([&] {
            cursor->close(&st);
            cursor = nullptr;
            stmt->free(&st);
            stmt = nullptr;
        });
        return handed;
    } catch (...) {
        release();
        throw;
    }
}

// Names match without regard to case: setting "Id" after "ID" replaces the value and keeps the
// first spelling, and find matches the same way.
Params &Params::set(const QString &name, const SqlValue &value)
{
    for (auto &p : m_values)
        if (p.first.compare(name, Qt::CaseInsensitive) == 0) {
            p.second = value;
            return *this;
        }
    m_values.emplace_back(name, value);
    return *this;
}

const SqlValue *Params::find(const QString &name) const
{
    for (const auto &p : m_values)
        if (p.first.compare(name, Qt::CaseInsensitive) == 0)
            return &p.second;
    return nullptr;
}

namespace {

// The process-wide login that every later attach reads, from any thread; the mutex guards each
// copy in and out.
std::mutex g_credentialsMutex;
Database::Credentials g_credentials;

} // namespace

void Database::setCredentials(const Credentials &credentials)
{
    const std::lock_guard lock(g_credentialsMutex);
    g_credentials = credentials;
}

Database::Credentials Database::credentials()
{
    const std::lock_guard lock(g_credentialsMutex);
    return g_credentials;
}

Database::Database()
    : d(std::make_unique<Impl>())
{}
Database::~Database() = default;

void Database::open(const QString &path, Engine engine) { d->attach(path, engine, false); }
void Database::create(const QString &path, Engine engine) { d->attach(path, engine, true); }
void Database::close() { d->detach(); }
// A connection marked lost still counts as open until a reconnect is tried or close runs.
bool Database::isOpen() const { return d->att != nullptr; }
QString Database::path() const { return d->path; }

// Leaves the earlier waitTimes in place.
void Database::setServerWaiting(ServerWaiting *waiting) { d->waiting = waiting; }

void Database::setServerWaiting(ServerWaiting *waiting, const ServerWaitTimes &times)
{
    d->waiting = waiting;
    d->waitTimes = times;
}

ResultSet Database::select(const QString &sql, const Params &params)
{
    // A read on its own never writes: a read-only transaction ends without a
    // flush of the transaction inventory page.
    Transaction tx(*this, Transaction::Access::ReadOnly);
    ResultSet rows = select(tx, sql, params);
    tx.commit();
    return rows;
}

ResultSet Database::select(Transaction &tx, const QString &sql, const Params &params)
{
    if (!tx.isActive())
        throw DbError(DbError::Category::Usage, QStringLiteral("Transação não está ativa"));
    // A transaction from an earlier attachment is refused with the text of the loss that replaced
    // it.
    if (tx.m_connection != d->connection)
        throw DbError(DbError::Category::Connection, d->lostText);
    return d->run(static_cast<ITransaction *>(tx.handle()), sql, params, nullptr);
}

qint64 Database::selectEach(Transaction &tx, const QString &sql, const Params &params, const RowSink &sink)
{
    // One vector of values for the whole fetch, each cell replaced in place.
    std::vector<SqlValue> values;
    FetchedRowSink fetched;
    fetched.columns = sink.columns;
    // The sink sees the same vector on every row, so any values it keeps must be copied.
    fetched.row = [&](const FetchedRow &row) {
        values.resize(std::size_t(row.columnCount()));
        for (int i = 0; i < row.columnCount(); ++i)
            values[std::size_t(i)] = row.value(i);
        // A missing row callback means go on; otherwise its false ends the fetch.
        return !sink.row || sink.row(values);
    };
    return selectEach(tx, sql, params, fetched);
}

qint64 Database::selectEach(Transaction &tx, const QString &sql, const Params &params, const FetchedRowSink &sink)
{
    if (!tx.isActive())
        throw DbError(DbError::Category::Usage, QStringLiteral("Transação não está ativa"));
    if (tx.m_connection != d->connection)
        throw DbError(DbError::Category::Connection, d->lostText);
    return d->stream(static_cast<ITransaction *>(tx.handle()), sql, params, sink);
}

// Runs in its own read-write transaction and commits; if execute throws, the commit is never
// reached and the Transaction destructor rolls back.
qint64 Database::execute(const QString &sql, const Params &params)
{
    Transaction tx(*this);
    const qint64 n = execute(tx, sql, params);
    tx.commit();
    return n;
}

qint64 Database::execute(Transaction &tx, const QString &sql, const Params &params)
{
    if (!tx.isActive())
        throw DbError(DbError::Category::Usage, QStringLiteral("Transação não está ativa"));
    if (tx.m_connection != d->connection)
        throw DbError(DbError::Category::Connection, d->lostText);
    qint64 n = 0;
    // run fills n with the affected count, and any returned row is dropped.
    d->run(static_cast<ITransaction *>(tx.handle()), sql, params, &n);
    return n;
}

// Prepares without executing and returns the engine's legacy plan text, trimmed, or empty when the
// engine gives none. The read-only transaction is never committed and rolls back when tx goes out
// of scope.
QString Database::plan(const QString &sql)
{
    Transaction tx(*this, Transaction::Access::ReadOnly);
    auto *tra = static_cast<ITransaction *>(tx.handle());
    const QByteArray text = encodeForDatabase(NamedParameters::parse(sql).sql);
    return d->onServer([&] {
        Status st;
        IStatement *stmt = nullptr;
        try {
            stmt = d->att->prepare(&st, tra, unsigned(text.size()), text.constData(), 3,
                                   IStatement::PREPARE_PREFETCH_LEGACY_PLAN);
            const char *plan = stmt->getPlan(&st, false);
            const QString result = QString::fromLatin1(plan ? plan : "").trimmed();
            stmt->free(&st);
            return result;
        } catch (const FbException &e) {
            if (stmt)
                stmt->release();
            rethrow(e);
        }
    });
}

// If startTransaction throws, the constructor does not finish: liveTransactions is not raised and
// the destructor does not run.
Transaction::Transaction(Database &db, Access access)
    : m_db(db)
    , m_handle(db.d->startTransaction(access))
    , m_connection(db.d->connection)
{
    ++m_db.d->liveTransactions;
}

// An uncommitted transaction is rolled back and any error is swallowed, so the destructor never
// throws; the last transaction to end releases the stale attachments.
Transaction::~Transaction()
{
    if (m_handle) {
        try {
            rollback();
        } catch (...) {
        }
    }
    if (--m_db.d->liveTransactions == 0)
        m_db.d->releaseStale();
}

void Transaction::commit()
{
    if (!m_handle)
        throw DbError(DbError::Category::Usage, QStringLiteral("Transação não está ativa"));
    // Refused before the engine is called, so the handle stays set and the destructor's rollback
    // later takes the lost-connection path.
    if (m_connection != m_db.d->connection)
        throw DbError(DbError::Category::Connection, m_db.d->lostText);
    auto *t = static_cast<ITransaction *>(m_handle);
    m_db.d->onServer([t] {
        Status st;
        try {
            t->commit(&st);
        } catch (const FbException &e) {
            rethrow(e);
        }
    });
    // Cleared only after a successful commit; on failure the handle stays and the destructor rolls
    // back.
    m_handle = nullptr;
}

void Transaction::rollback()
{
    if (!m_handle)
        return;
    auto *t = static_cast<ITransaction *>(m_handle);
    // Cleared before the call, so the destructor does not repeat a failed rollback.
    m_handle = nullptr;
    // A transaction of a connection given up for lost: its socket is closed
    // (the rollback fails at once, the server rolls back on its own), or, for
    // a lost kind that left the socket working, it still rolls back.
    if (m_connection != m_db.d->connection) {
        // Called directly, not through the worker, with a status that does not throw; on failure
        // the reference is released so it does not outlive its attachment.
        CheckStatusWrapper st(master()->getStatus());
        t->rollback(&st);
        if (st.getState() & IStatus::STATE_ERRORS)
            t->release();
        st.dispose();
        return;
    }
    try {
        m_db.d->onServer([t] {
            Status st;
            try {
                t->rollback(&st);
            } catch (const FbException &e) {
                rethrow(e);
            }
        });
    } catch (const DbError &) {
        // A failed rollback still lets go of the reference, and the error reaches the caller; the
        // destructor swallows it.
        t->release();
        throw;
    }
}
