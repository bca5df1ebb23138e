/*
 * Keeps the command texts in one map built on the first call to entries(). text() and contains()
 * both look ids up in that same map, so they need no call order. Each value holds the description,
 * a newline, then the tooltip.
 */
#include "resources/StringTable.h"

namespace morvik {

const std::map<int, QString>& StringTable::entries()
{
    // A function-local static is built once, and thread-safely, on first use. The map orders
    // entries by id, so the grouping by ribbon tab here only aids reading. Ids must stay unique:
    // entries with equal texts, such as 3721 and 3722, are separate keys, one under each tab.
    static const std::map<int, QString> table = {
        // Application menu
        {3761, QStringLiteral("データをUNICODE形式のファイルに保存します\nUNICODEファイル使用")},
        {3251, QStringLiteral("UNICODEのCSVファイルをエクセルで読み込めるようタブ区切りに一旦変換し、エクセル編集・保存後コンマ区切りに戻します\nエクセル編集用ファイル変換")},
        {3262, QStringLiteral("盤面のデータ１件を新しいファイルに保存します\n新規作成")},
        {3264, QStringLiteral("すべてのデータを別名のファイルに保存します\n名前を付けて保存")},
        {3265, QStringLiteral("別のファイル名で保存します\n名前を付けて保存")},
        {3263, QStringLiteral("既存のファイルを開きます\n開く")},
        {3261, QStringLiteral("作業中のファイルを閉じます\n閉じる")},
        {3221, QStringLiteral("作業中のファイルでデータを印刷します\n印刷")},
        {3352, QStringLiteral("プリンターの設定を変更します\n印刷設定")},
        {57665, QStringLiteral("アプリケーションを終了し、ドキュメントの保存を指示\n終了")},
        {57664, QStringLiteral("プログラム情報、バージョン、著作権を表示します。\nバージョン情報")},
        {3111, QStringLiteral("使い方を表示します\nヘルプ")},
        // Home
        {3233, QStringLiteral("このデータを作業中のファイルに追加します\nデータ追加")},
        {3234, QStringLiteral("このデータを上書きします\nデータ上書き")},
        {3231, QStringLiteral("このデータをファイルから削除します\nデータ削除")},
        {3731, QStringLiteral("このデータ１件のみ印刷します\n１件印刷")},
        {3771, QStringLiteral("書式設定で選択されている脇付を印刷します\n脇付印刷")},
        {3582, QStringLiteral("郵便番号から住所／事業所を検索します\n住所／事業所を検索")},
        {3583, QStringLiteral("住所／事業所から郵便番号を検索します\n郵便番号を検索")},
        {3581, QStringLiteral("検索ファイルの取得およびファイル選択やその他の設定を行います\nファイル取得・設定")},
        {3225, QStringLiteral("宛先／差出人を印刷します\n宛名印刷")},
        {3226, QStringLiteral("ラベルシートに印刷します\nラベル印刷")},
        {3227, QStringLiteral("のし袋・のし紙に印刷します\nのし印刷")},
        {3228, QStringLiteral("郵便振替用紙に印刷します\n郵便振替用紙印刷")},
        // Settings
        {3721, QStringLiteral("プリンター固有の始点マージンを自動的に取得して印刷位置に反映します\n始点マージン自動取得")},
        {3528, QStringLiteral("始点マージン自動取得がOFFのとき手動で設定します\n始点マージン手動設定")},
        {3751, QStringLiteral("プリンター側用紙サイズをMorvikで印刷する間だけ自動的に合わせます\n用紙サイズ自動変更")},
        {3527, QStringLiteral("印刷位置を手動で調節します\n印刷位置調節")},
        {3541, QStringLiteral("封筒・文字の向きやオプション項目を設定します\n書式設定")},
        {3526, QStringLiteral("脇付、日付、画像、バーコードおよびスタンプの印刷を追加します\n印刷オプション")},
        {3522, QStringLiteral("宛名の各行毎に文字サイズ、行間、フォントなどを設定します\n行属性設定")},
        {3543, QStringLiteral("登録名の自動転写先、確認メッセージの非表示等を設定します\n操作オプション")},
        {3511, QStringLiteral("レジストリーに登録されているMorvikの設定をファイルにエキスポートします\n設定のエキスポート")},
        {3512, QStringLiteral("ファイルに保存されているMorvikの設定をレジストリーにインポートします\n設定のインポート")},
        // Address list
        {3315, QStringLiteral("宛先一覧表を表示します\n表示")},
        {3312, QStringLiteral("宛先一覧表を印刷する際の用紙の向き等を設定します\nページ設定")},
        {3313, QStringLiteral("宛先一覧表の印刷イメージを表示します\nプレビュー")},
        {3311, QStringLiteral("宛先一覧表を印刷します\n印刷")},
        {3722, QStringLiteral("プリンター固有の始点マージンを自動的に取得して印刷位置に反映します\n始点マージン自動取得")},
        {3529, QStringLiteral("始点マージン自動取得がOFFのとき手動で設定します\n始点マージン手動設定")},
    };
    return table;
}

QString StringTable::text(int id)
{
    const auto& table = entries();
    const auto it = table.find(id);
    // An unknown id returns a null QString. For example, text(3111) gives the help entry, while
    // text(1) gives an empty string, which shows as no description and no tooltip.
    return it == table.end() ? QString() : it->second;
}

bool StringTable::contains(int id)
{
    // std::map keys are unique, so the count is only ever 0 or 1.
    return entries().count(id) != 0;
}

} // namespace morvik
