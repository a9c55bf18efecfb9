/*
 * Turns the error entries kept in FErrors into Russian text for the operator. ErrorMsg hands the
 * list to ErrorMsgOf, which passes the entries one by one to ErrorText and joins the results. An
 * entry is plain text holding either a decimal code, looked up in a table built on first use, or
 * something with a hyphen, which is reported as a status byte error. Nothing here talks to the
 * device or changes the list, so the message can be built repeatedly.
 */
#include "tarvik/fiscal/fp81/FiscalMINIFP81.h"

#include <QHash>

namespace tarvik::fiscal {

namespace {

// The device's result codes and the driver's own 400 and 401, as the operator reads them.
const QHash<int, QString>& errorTexts()
{
    // Built once, on the first call, and C++ guarantees that two threads arriving together still
    // build it once. The key does the matching and the number inside the text is only shown, so a
    // new row needs both. They differ on purpose in the last two rows: key 400 shows 55 and key
    // 401 shows 14, which keeps those cases apart in code while the operator reads a device
    // number. The numbering has gaps, such as 8 to 10, 25, 26 and 59, and a code in a gap gets the
    // unknown-code text from ErrorText.
    static const QHash<int, QString> t = {
        {0, QStringLiteral("0  -  Нормальное завершение операции")},
        {1, QStringLiteral("1  -  нет возможности запустить команду")},
        {2, QStringLiteral("2  -  невозможно обработать команду")},
        {3, QStringLiteral("3  -  код команды отсутствует")},
        {4, QStringLiteral("4  -  много данных в команде")},
        {5, QStringLiteral("5  -  недостаточно данных в команде")},
        {6, QStringLiteral("6  -  ошибка при приеме данных")},
        {7, QStringLiteral("7  -  недопустимый идентификатор команды")},
        {11, QStringLiteral("11 -  необходимо снять z1 отчет")},
        {12, QStringLiteral("12 -  скидки/наценки запрещены")},
        {13, QStringLiteral("13 -  переполнение по чеку")},
        {14, QStringLiteral("14 -  команда запрещена")},
        {15, QStringLiteral("15 -  кассир не зарегистрирован")},
        {16, QStringLiteral("16 -  недостаточно денег в кассе")},
        {17, QStringLiteral("17 -  количество товара отрицательное")},
        {18, QStringLiteral("18 -  Время смены привысило 24 часа. Необходимо сделать z-отчет.")},
        {19, QStringLiteral("19 -  неверный тип оплаты")},
        {20, QStringLiteral("20 -  неправильная или отсутствующая цена")},
        {21, QStringLiteral("21 -  неверный параметр на входе команды")},
        {22, QStringLiteral("22 -  товар находится в открытом чеке, нельзя редактировать")},
        {23, QStringLiteral("23 -  некорректно запрограммированный товар")},
        {24, QStringLiteral("24 -  неверный или отсутствующий штрих-код товара")},
        {27, QStringLiteral("27 -  неверный или отсутствующий код товара")},
        {28, QStringLiteral("28 -  товар не весовой(штучный)")},
        {29, QStringLiteral("29 -  ФП почти заполнена")},
        {30, QStringLiteral("30 -  ФП заполнена")},
        {31, QStringLiteral("31 -  память инициализаций заполнена")},
        {32, QStringLiteral("32 -  есть отложенная операция, оплата запрещена")},
        {33, QStringLiteral("33 -  карточка клиента не принята")},
        {34, QStringLiteral("34 -  не хватает денег на сдачу")},
        {35, QStringLiteral("35 -  запрещена комбинированная оплата")},
        {36, QStringLiteral("36 -  неправильный номер кассира")},
        {37, QStringLiteral("37 -  места недостаточно")},
        {38, QStringLiteral("38 -  нет места в Журнале")},
        {39, QStringLiteral("39 -  нет места в базе товаров")},
        {40, QStringLiteral("40 -  нет места в Архиве")},
        {41, QStringLiteral("41 -  товар есть комплекс")},
        {42, QStringLiteral("42 -  код не принадлежит комплексу")},
        {43, QStringLiteral("43 -  ЭККА занят и не может выполнить команду")},
        {44, QStringLiteral("44 -  необходимо снять 510 отчет")},
        {45, QStringLiteral("45 -  неправильный пароль кассира")},
        {46, QStringLiteral("46 -  комплекс невозможно продать")},
        {47, QStringLiteral("47 -  цена товара определена")},
        {48, QStringLiteral("48 -  отмена запрещена")},
        {49, QStringLiteral("49 -  продажа товара запрещена")},
        {50, QStringLiteral("50 -  ошибка чтения ФП")},
        {51, QStringLiteral("51 -  номер производителя неверен")},
        {52, QStringLiteral("52 -  ошибка записи во флеш")},
        {53, QStringLiteral("53 -  превышено количество смен ключей")},
        {54, QStringLiteral("54 -  удаление товара запрещено")},
        {55, QStringLiteral("55 -  нет данных в фискальной памяти")},
        {56, QStringLiteral("56 -  неправильный пароль налогового инспектора")},
        {57, QStringLiteral("57 -  не готов выполнить команду")},
        {58, QStringLiteral("58 -  неправильный пароль администратора")},
        {60, QStringLiteral("60 -  РРО заблокирован (72 часа не было передачи данных)")},
        {61, QStringLiteral("61 -  РРО не персонализован")},
        {70, QStringLiteral("70 -  ошибка физического уровня принтера")},
        {71, QStringLiteral("71 -  ошибка ответа принтера")},
        {72, QStringLiteral("72 -  ошибка оборудования принтера")},
        {73, QStringLiteral("73 -  ошибка бумаги принтера")},
        {74, QStringLiteral("74 -  ошибка протокола принтера")},
        {75, QStringLiteral("75 -  ошибка инициализации принтера")},
        {79, QStringLiteral("79 -  дата сервисного обслуживания превышена")},
        {80, QStringLiteral("80 -  ошибка записи в ФП")},
        {81, QStringLiteral("81 -  ошибка часов")},
        {82, QStringLiteral("82 -  ошибка данных в интерфейсе")},
        {91, QStringLiteral("91 -  12_V_MORE_LIMIT")},
        {92, QStringLiteral("92 -  12_V_LESS_LIMIT")},
        {93, QStringLiteral("93 -  C_DISP_MORE_LIMIT")},
        {94, QStringLiteral("94 -  C_DISP_LESS_LIMIT")},
        {95, QStringLiteral("95 -  5_V_MORE_LIMIT")},
        {96, QStringLiteral("96 -  5_V_LESS_LIMIT")},
        {97, QStringLiteral("97 -  отсутствует бумага")},
        {200, QStringLiteral("200 -  iMDM_DEVICE_ERROR")},
        {201, QStringLiteral("201 -  iMDM_CONNECT_ERROR")},
        {205, QStringLiteral("205 -  PAY_TERM_ERROR")},
        {206, QStringLiteral("206 -  PAY_TERM_TRANS_ERROR")},
        {240, QStringLiteral("240 -  NEED_POWER_ON_RESTART")},
        {241, QStringLiteral("241 -  CONFIRM_FORMAT")},
        {254, QStringLiteral("254 -  EMPTY_ERROR")},
        {255, QStringLiteral("255 -  INIT_PARAM_ERROR")},
        {300, QStringLiteral("300 -  неверная команда")},
        {301, QStringLiteral("301 -  ошибка порта")},
        {302, QStringLiteral("302 -  неверные параметры")},
        {303, QStringLiteral("303 -  неверное количество параметров")},
        {304, QStringLiteral("304 -  ошибка данных")},
        {305, QStringLiteral("305 -  порт закрыт")},
        {306, QStringLiteral("306 -  нет данных")},
        {307, QStringLiteral("307 -  не поддерживается")},
        {308, QStringLiteral("308 -  касса не доступна ")},
        {309, QStringLiteral("309 -  неизвестный код ошибки")},
        {310, QStringLiteral("310 -  запись запрещена")},
        {311, QStringLiteral("311 -  ошибка чтения")},
        {312, QStringLiteral("312 -  ошибка записи")},
        {313, QStringLiteral("313 -  неправильная запись НДС")},
        {314, QStringLiteral("314 -  операция отменена")},
        {315, QStringLiteral("315 -  неправильная модель кассового аппарата")},
        {400, QStringLiteral("55 - нет данных в фискальной памяти (устройство не фискализировано)")},
        {401, QStringLiteral("14 -  команда запрещена, данные уже передаются")},
    };
    // The reference stays valid after the call because the table is static, and every call returns
    // the same object.
    return t;
}

} // namespace

// Works in three steps: the hyphen test, then the table, then a fallback that repeats the entry.
// For example, "12" parses to 12 and yields the discounts-forbidden text, while "8" parses but has
// no row and comes back as "8 - Неизвестный код ошибки". The result is never empty, even for an
// empty entry, which fails to parse and gets the fallback.
QString TMiniFP81::ErrorText(const QString& entry)
{
    // This must stay ahead of the number parse: a hyphen anywhere decides the case, so even "-1"
    // is answered as a status byte entry and never reaches the table.
    if (entry.contains(QLatin1Char('-')))
        return QStringLiteral("Ошибки байта статуса");
    // toInt returns 0 on failure, and 0 is also a real key meaning normal completion. Without this
    // flag, unreadable text would be shown as success.
    bool ok = false;
    const int code = entry.trimmed().toInt(&ok);
    if (ok) {
        // The iterator may be compared with constEnd from a second errorTexts call only because
        // both calls refer to the same table. If the function returned a copy, the two iterators
        // would belong to different containers.
        const auto it = errorTexts().constFind(code);
        if (it != errorTexts().constEnd())
            return *it;
    }
    // Reached both by text that is not a number and by a number without a row. The entry is
    // repeated as received, untrimmed, so the operator can still report the raw value.
    return entry + QStringLiteral(" - Неизвестный код ошибки");
}

// Keeps the order of the entries and repeats duplicates. Each text, the last one included, ends
// with a CR LF pair, so two entries give two terminated lines, and a caller that needs a single
// line has to strip the ending.
QString TMiniFP81::ErrorMsgOf(const QStringList& entries)
{
    QString out;
    for (const QString& e : entries)
        out += ErrorText(e) + QStringLiteral("\r\n");
    // An empty list leaves this an empty string, so no recorded errors means no text at all.
    return out;
}

// Reads FErrors as it stands at the moment of the call and does not clear it.
QString TMiniFP81::ErrorMsg() const
{
    return ErrorMsgOf(FErrors);
}

} // namespace tarvik::fiscal
