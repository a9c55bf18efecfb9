/*
 * Turns the card-writing calls into lines of text in an EncoderState that the test owns. The
 * writing overrides pass their arguments through note() in the order they came, so a test can
 * compare whole calls as strings. The two reading methods go round note(): one plays the audit
 * lines, the other fills in a fixed card, and neither adds to calls. The state is held by
 * reference, so it must outlive the encoder, and what was gathered stays after the encoder is
 * gone.
 */
#pragma once
// A card encoder for the tests: it keeps each call as its name and arguments joined by "|",
// answers with the test's result and plays the test's audit card.
#include "tarvik/hotel/lock_cards.h"

#include <QStringList>

namespace tarvik::test {

struct EncoderState {
    QStringList calls;
    int result = 0;
    QStringList audit;
    // Serves two purposes: the constructor counts encoders in it, and the audit reading uses it as
    // the index of the next line.
    int made = 0;
};

class EncoderEmulator : public LockCardEncoder {
public:
    explicit EncoderEmulator(EncoderState& s) : m_s(s) { ++m_s.made; }
    // The fold over the comma runs left to right, so the parts keep the argument order. An empty
    // string still takes its place between bars: "a", "" and 0 give name(a||0), and no arguments
    // give name().
    template <class... A> int note(const char* name, const A&... a)
    {
        QStringList parts;
        (parts.append(text(a)), ...);
        m_s.calls << QLatin1String(name) + QLatin1Char('(') + parts.join(QLatin1Char('|')) + QLatin1Char(')');
        return m_s.result;
    }
    int InterGH_TarjetaUsuario(std::int16_t& room, QString& fd, QString& ft, QString& td, QString& tt, std::int16_t& a1,
                               std::int16_t& a2, QString& a3, QString& a4, std::int16_t& a5, std::int16_t& a6,
                               QString& a7, QString& a8, QString& a9, QString& a10) override
    {
        return note("InterGH_TarjetaUsuario", room, fd, ft, td, tt, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10);
    }
    int InterGH_TarjetaMeeting(std::int16_t& room, QString& fd, QString ft, QString& td, QString tt, std::int16_t& a1,
                               QString& a2, std::int16_t& a3) override
    {
        return note("InterGH_TarjetaMeeting", room, fd, ft, td, tt, a1, a2, a3);
    }
    int InterGH_TarjetaServicio(QString& fd, QString ft, QString& td, QString tt, std::int16_t& code,
                                std::int16_t& zone, std::int16_t& floor, QString& a1, QString& a2, QString& a3,
                                std::int16_t& a4) override
    {
        return note("InterGH_TarjetaServicio", fd, ft, td, tt, code, zone, floor, a1, a2, a3, a4);
    }
    int InterGH_TarjetaEmergencia(QString& fd, QString ft, QString& td, QString tt, std::int16_t& code,
                                  std::int16_t& zone, std::int16_t& floor, QString& a1, QString& a2, QString& a3,
                                  std::int16_t& a4) override
    {
        return note("InterGH_TarjetaEmergencia", fd, ft, td, tt, code, zone, floor, a1, a2, a3, a4);
    }
    int InterGH_TarjetaHoraria(QString& d, QString& t, std::int16_t& a1) override
    {
        return note("InterGH_TarjetaHoraria", d, t, a1);
    }
    int InterGH_TarjetaInicializacion(std::int16_t& room, QString& d, QString& t, std::int16_t& zone,
                                      std::int16_t& floor, QString& a1, QString& o, QString& m,
                                      std::int16_t& a2) override
    {
        return note("InterGH_TarjetaInicializacion", room, d, t, zone, floor, a1, o, m, a2);
    }
    int InterGH_TarjetaInstalacion(std::int16_t& a1, std::int16_t& a2) override
    {
        return note("InterGH_TarjetaInstalacion", a1, a2);
    }
    int InterGH_TarjetaAuditora() override { return note("InterGH_TarjetaAuditora"); }
    int InterGH_LeeTarjetaAuditora(QString& first, QString& line) override
    {
        // The card is read again from its start when first is "1".
        if (first == QLatin1String("1"))
            m_s.made = 0;
        // value() with a default makes the end mark: with three lines in audit, indexes 0 to 2
        // give them and index 3 gives ENDAUDIT. A reading has to begin with first as "1", or the
        // constructor's count would skip lines.
        line = m_s.audit.value(m_s.made++, QStringLiteral("ENDAUDIT"));
        return 0;
    }
    int InterGH_LeeTarjeta(std::int16_t&, std::int16_t& type, std::int16_t& number, QString&, QString&, std::int16_t&,
                           QString&, QString&, QString&, QString&, QString&) override
    {
        // Only type and number are filled in; the other arguments stay as the caller left them.
        type = 1;
        number = 7;
        return m_s.result;
    }

private:
    static QString text(const QString& s) { return s; }
    static QString text(std::int16_t v) { return QString::number(v); }
    EncoderState& m_s;
};

} // namespace tarvik::test
