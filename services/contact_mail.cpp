/*
 * The mail text starts from a fixed table with one row of phrases for each language key. A lookup
 * picks the row by key, pairs its labels with the game title, the version and the device values,
 * and joins the pieces into lines. The finished subject and body are then percent-encoded and set
 * into one mailto address. The two public steps share no state beyond the constant table, so the
 * texts can be built early and turned into an address later.
 */
#include "services/contact_mail.h"

#include <array>

namespace shell {
namespace {

// One language's phrases. The rows below fill these fields by position, so a field moved or
// inserted here shifts the meaning of every row without a compile error, all of them being string
// views. The views point at string literals, which live as long as the program. The array size
// must follow the number of rows: too small fails to compile, while too large leaves rows with an
// empty key that an empty language would match.
struct MailRow {
    std::string_view key;
    std::string_view os;
    std::string_view manufacturer;
    std::string_view model;
    std::string_view greeting;
    std::string_view game;
    std::string_view version;
    std::string_view issue;
    std::string_view level;
    std::string_view comment;
    std::string_view subject;
};

// Labels end without their trailing space; the join adds it.
constexpr std::array<MailRow, 25> kRows{{
    {"english", "Device OS :", "Device Manufacturer :", "Device Model :", "Hello Tamsel,",
     "Game:", "For Version:", "Write Your Issue :", "For Level:", "Comment :", "Regarding Issue/Feedback"},
    {"arabic", "نظام تشغيل الجهاز :", "الشركة المصنعة للجهاز :", "طراز الجهاز :", "مرحبا Tamsel،",
     "اللعبة:", "للإصدار:", "اكتب مشكلتك :", "للمستوى:", "تعليق :", "بخصوص مشكلة/ملاحظات"},
    {"french", "Système de l'appareil :", "Fabricant de l'appareil :", "Modèle de l'appareil :",
     "Bonjour Tamsel,", "Jeu :", "Pour la version :", "Décrivez votre problème :", "Pour le niveau :",
     "Commentaire :", "Concernant un problème/avis"},
    {"german", "Betriebssystem des Geräts :", "Hersteller des Geräts :", "Gerätemodell :", "Hallo Tamsel,",
     "Spiel:", "Für Version:", "Beschreibe dein Problem :", "Für Level:", "Kommentar :",
     "Betreff: Problem/Feedback"},
    {"greek", "Λειτουργικό συσκευής :", "Κατασκευαστής συσκευής :", "Μοντέλο συσκευής :", "Γεια σου Tamsel,",
     "Παιχνίδι:", "Για έκδοση:", "Γράψε το πρόβλημά σου :", "Για επίπεδο:", "Σχόλιο :",
     "Σχετικά με πρόβλημα/σχόλια"},
    {"italian", "Sistema del dispositivo :", "Produttore del dispositivo :", "Modello del dispositivo :",
     "Ciao Tamsel,", "Gioco:", "Per la versione:", "Scrivi il tuo problema :", "Per il livello:",
     "Commento :", "Riguardo problema/feedback"},
    {"polish", "System urządzenia :", "Producent urządzenia :", "Model urządzenia :", "Witaj Tamsel,", "Gra:",
     "Dla wersji:", "Opisz swój problem :", "Dla poziomu:", "Komentarz :", "W sprawie problemu/opinii"},
    {"portuguese", "Sistema do dispositivo :", "Fabricante do dispositivo :", "Modelo do dispositivo :",
     "Olá Tamsel,", "Jogo:", "Para a versão:", "Escreva seu problema :", "Para o nível:", "Comentário :",
     "Sobre problema/feedback"},
    {"russian",
     "ОС устройства :", "Производитель устройства :", "Модель устройства :", "Здравствуйте, Tamsel,", "Игра:",
     "Для версии:", "Опишите проблему :", "Для уровня:", "Комментарий :", "По поводу проблемы/отзыва"},
    {"turkish", "Cihaz işletim sistemi :", "Cihaz üreticisi :", "Cihaz modeli :", "Merhaba Tamsel,",
     "Oyun:", "Sürüm için:", "Sorununuzu yazın :", "Seviye için:", "Yorum :", "Sorun/Geri bildirim hakkında"},
    {"Chinesesimplified", "设备系统 :", "设备制造商 :", "设备型号 :", "你好 Tamsel，",
     "游戏:", "版本:", "请写下你的问题 :", "关卡:", "评论 :", "关于问题/反馈"},
    {"Chinesetraditional", "裝置系統 :", "裝置製造商 :", "裝置型號 :", "你好 Tamsel，",
     "遊戲:", "版本:", "請寫下你的問題 :", "關卡:", "評論 :", "關於問題/回饋"},
    {"danish", "Enhedens system :", "Enhedens producent :", "Enhedens model :", "Hej Tamsel,", "Spil:",
     "Til version:", "Skriv dit problem :", "Til niveau:", "Kommentar :", "Angående problem/feedback"},
    {"japanese", "端末のOS :", "端末のメーカー :", "端末のモデル :", "Tamselさん、こんにちは。",
     "ゲーム:", "バージョン:", "問題を書いてください :", "レベル:", "コメント :", "問題/ご意見について"},
    {"korean", "기기 OS :", "기기 제조사 :", "기기 모델 :", "안녕하세요,",
     "게임:", "버전:", "문제를 적어 주세요 :", "레벨:", "의견 :", "문제/피드백 관련"},
    {"malay", "OS peranti :", "Pengeluar peranti :", "Model peranti :", "Helo Tamsel,", "Permainan:",
     "Untuk versi:", "Tulis masalah anda :", "Untuk tahap:", "Komen :", "Berkenaan isu/maklum balas"},
    {"spanish", "Sistema del dispositivo :", "Fabricante del dispositivo :", "Modelo del dispositivo :",
     "Hola Tamsel,", "Juego:", "Para la versión:", "Escribe tu problema :", "Para el nivel:", "Comentario :",
     "Sobre problema/comentarios"},
    {"swedish", "Enhetens system :", "Enhetens tillverkare :", "Enhetens modell :", "Hej Tamsel,", "Spel:",
     "För version:", "Beskriv ditt problem :", "För nivå:", "Kommentar :", "Angående problem/feedback"},
    {"vietnamese", "Hệ điều hành thiết bị :", "Nhà sản xuất thiết bị :", "Mẫu thiết bị :", "Xin chào Tamsel,",
     "Trò chơi:", "Cho phiên bản:", "Viết vấn đề của bạn :", "Cho màn chơi:", "Bình luận :",
     "Về vấn đề/phản hồi"},
    {"dutch", "Besturingssysteem apparaat :", "Fabrikant apparaat :", "Model apparaat :", "Hallo Tamsel,",
     "Spel:", "Voor versie:", "Beschrijf je probleem :", "Voor level:", "Opmerking :",
     "Betreft probleem/feedback"},
    {"czech", "Systém zařízení :", "Výrobce zařízení :", "Model zařízení :", "Dobrý den, Tamsel,", "Hra:",
     "Pro verzi:", "Popište svůj problém :", "Pro úroveň:", "Komentář :", "Ohledně problému/zpětné vazby"},
    {"hindi", "डिवाइस OS :", "डिवाइस निर्माता :", "डिवाइस मॉडल :", "नमस्ते Tamsel,",
     "गेम:", "संस्करण के लिए:", "अपनी समस्या लिखें :", "स्तर के लिए:", "टिप्पणी :", "समस्या/प्रतिक्रिया के बारे में"},
    {"thailand", "ระบบปฏิบัติการ :", "ผู้ผลิตอุปกรณ์ :", "รุ่นอุปกรณ์ :", "สวัสดี Tamsel,",
     "เกม:", "สำหรับเวอร์ชัน:", "เขียนปัญหาของคุณ :", "สำหรับด่าน:", "ความคิดเห็น :", "เกี่ยวกับปัญหา/ข้อเสนอแนะ"},
    {"hungarian", "Eszköz rendszere :", "Eszköz gyártója :", "Eszköz modellje :", "Szia Tamsel,", "Játék:",
     "Verzióhoz:", "Írd le a problémát :", "Szinthez:", "Megjegyzés :", "Probléma/visszajelzés ügyében"},
    {"indonesia", "OS perangkat :", "Produsen perangkat :", "Model perangkat :", "Halo Tamsel,", "Game:",
     "Untuk versi:", "Tulis masalah Anda :", "Untuk level:", "Komentar :", "Mengenai masalah/masukan"},
}};

// Puts a line break between the lines and none after the last, so {"a", "", "b"} gives "a\n\nb":
// an empty entry is how callers ask for a blank line. No lines at all give an empty text.
std::string joined(std::initializer_list<std::string> lines) {
    std::string text;
    bool first = true;
    for (const std::string& line : lines) {
        if (!first) {
            text += '\n';
        }
        // A flag marks the first line, not a test for empty text, because a list that opens with
        // an empty entry must still get its break before the second line.
        first = false;
        text += line;
    }
    return text;
}

// Joins with one space, so "Game:" and "Quorvex" give "Game: Quorvex". An empty value keeps the
// space, which leaves "Comment : " ready for the player to type after.
std::string labelled(std::string_view label, std::string_view value) {
    return std::string(label) + " " + std::string(value);
}

} // namespace

// Walks the table for an exact, case-sensitive match: "Chinesesimplified" is found and
// "chinesesimplified" is not. The result owns copies of its strings, so it does not depend on the
// views passed in.
std::optional<ContactTexts> contactTexts(std::string_view language, std::string_view version,
                                         const DeviceLines& device) {
    for (const MailRow& row : kRows) {
        if (row.key != language) {
            continue;
        }
        ContactTexts texts;
        // Set before the greeting part, which reads the title from here.
        texts.gameName = std::string(kContactGameTitle);
        // Eight lines: the greeting, a blank, the game and version, a blank, then three labels
        // with no value for the player to fill in.
        texts.greetingPart = joined({std::string(row.greeting), "", labelled(row.game, texts.gameName),
                                     labelled(row.version, version), "", labelled(row.issue, ""),
                                     labelled(row.level, ""), labelled(row.comment, "")});
        texts.subject = std::string(row.subject);
        // Built last because it takes in the finished greeting part. Its own line breaks come
        // along unchanged, so the body has twelve lines in all.
        texts.body = joined({labelled(row.os, device.os), labelled(row.manufacturer, device.manufacturer),
                             labelled(row.model, device.model), "", texts.greetingPart});
        return texts;
    }
    // There is no fallback to English here; a caller that wants one has to ask again with another
    // key.
    return std::nullopt;
}

// Works on bytes, not characters, so a UTF-8 letter becomes one escape for each of its bytes: "é"
// is C3 A9 and comes out as "%C3%A9". A "%" is escaped too, so encoding a text twice changes it
// again.
std::string percentEncoded(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    // The length when nothing needs escaping; the string grows past it otherwise, up to three
    // times the input.
    out.reserve(text.size());
    for (const char c : text) {
        // Where plain char is signed, bytes from 0x80 up are negative, and shifting one would give
        // a negative index into the hex digits.
        const auto byte = static_cast<unsigned char>(c);
        const bool unreserved = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                                (byte >= '0' && byte <= '9') || byte == '-' || byte == '.' || byte == '_' ||
                                byte == '~';
        if (unreserved) {
            out += c;
        } else {
            // The high four bits give the first digit and the low four the second: "&" is 0x26 and
            // becomes "%26", a line break is 0x0A and becomes "%0A".
            out += '%';
            out += kHex[byte >> 4];
            out += kHex[byte & 0x0F];
        }
    }
    return out;
}

// The addresses go in as given, so they must already be fit for a URI. With to "a", copies "b" and
// "c", subject "x y" and body "1\n2" the result is "mailto:a?cc=b,c&subject=x%20y&body=1%0A2".
std::string contactMailAddress(const ContactAddresses& addresses, std::string_view subject,
                               std::string_view body) {
    return "mailto:" + addresses.to + "?cc=" + addresses.cc1 + "," + addresses.cc2 +
           "&subject=" + percentEncoded(subject) + "&body=" + percentEncoded(body);
}

} // namespace shell
