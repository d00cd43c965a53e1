<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>AccessibleText</name>
    <message>
        <source>chart</source>
        <translation>譜面</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>lane %1</source>
        <translation>レーン %1</translation>
    </message>
    <message>
        <source>value %1</source>
        <translation>値 %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>previous page</source>
        <translation>前の 2 小節を表示する</translation>
    </message>
    <message>
        <source>next page</source>
        <translation>次の 2 小節を表示する</translation>
    </message>
    <message>
        <source>shorten the chart by two measures</source>
        <translation>譜面を 2 小節短くする</translation>
    </message>
    <message>
        <source>lengthen the chart by two measures</source>
        <translation>譜面を 2 小節長くする</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1、%2</translation>
    </message>
    <message>
        <source>stop %1 of %2 on the chart</source>
        <translation>譜面表示の %2 か所中 %1 か所目</translation>
    </message>
    <message>
        <source>then the buttons and text boxes</source>
        <translation>次はボタンとテキストボックス</translation>
    </message>
</context>
<context>
    <name>ConversionHint</name>
    <message>
        <source>convert it with iconv -f UTF-8 -t CP932</source>
        <translation>iconv -f UTF-8 -t CP932 で変換してください</translation>
    </message>
    <message>
        <source>open it in Notepad and save it again with the encoding ANSI</source>
        <translation>メモ帳で開き、文字コード「ANSI」で保存し直してください</translation>
    </message>
    <message>
        <source>open it in a text editor and save it again as Shift_JIS</source>
        <translation>テキストエディターで開き、文字コード「Shift_JIS」で保存し直してください</translation>
    </message>
</context>
<context>
    <name>ErrorText</name>
    <message>
        <source>song title</source>
        <translation>曲名</translation>
    </message>
    <message>
        <source>character</source>
        <translation>キャラ</translation>
    </message>
    <message>
        <source>part</source>
        <translation>パート</translation>
    </message>
    <message>
        <source>the chart&apos;s table after the info block</source>
        <translation>情報欄の後の譜面の表</translation>
    </message>
    <message>
        <source>the closing line of the table</source>
        <translation>表を閉じる行</translation>
    </message>
    <message>
        <source>the footer line</source>
        <translation>フッター行</translation>
    </message>
    <message>
        <source>the spacer row of measure %1, or the closing line</source>
        <translation>第 %1 小節の区切り行か、表を閉じる行</translation>
    </message>
    <message>
        <source>the spacer row of measure %1, or the one that closes the column</source>
        <translation>第 %1 小節の区切り行か、列を閉じる区切り行</translation>
    </message>
    <message>
        <source>the spacer row that closes the column after measure %1</source>
        <translation>第 %1 小節の後で列を閉じる区切り行</translation>
    </message>
    <message>
        <source>the band break after measure %1</source>
        <translation>第 %1 小節の後の段の区切り</translation>
    </message>
    <message>
        <source>the column break after measure %1</source>
        <translation>第 %1 小節の後の列の区切り</translation>
    </message>
    <message>
        <source>the first step row of measure %1</source>
        <translation>第 %1 小節の最初のステップ行</translation>
    </message>
    <message>
        <source>the first step row of measure %1, or the closing line of the table</source>
        <translation>第 %1 小節の最初のステップ行か、表を閉じる行</translation>
    </message>
    <message>
        <source>step %1 of measure %2</source>
        <translation>第 %2 小節の第 %1 ステップ</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>an empty line</source>
        <translation>空行</translation>
    </message>
    <message>
        <source>other text</source>
        <translation>非 ASCII 文字を含む行</translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <translation>「%1」</translation>
    </message>
    <message>
        <source>this is not an ordinary file but a folder</source>
        <translation>これは通常のファイルではなく、フォルダーです。</translation>
    </message>
    <message>
        <source>this is not an ordinary file but a device</source>
        <translation>これは通常のファイルではなく、デバイスです。</translation>
    </message>
    <message>
        <source>this is not an ordinary file but a named pipe</source>
        <translation>これは通常のファイルではなく、名前付きパイプです。</translation>
    </message>
    <message>
        <source>this is not an ordinary file but a socket</source>
        <translation>これは通常のファイルではなく、ソケットです。</translation>
    </message>
    <message>
        <source>this is not an ordinary file</source>
        <translation>これは通常のファイルではありません。</translation>
    </message>
    <message>
        <source>the file name is empty</source>
        <translation>ファイル名が空です。</translation>
    </message>
    <message>
        <source>the file name holds a character that file names cannot hold</source>
        <translation>ファイル名に使えない文字が含まれています。</translation>
    </message>
    <message>
        <source>Windows keeps the name %1 for a device: choose another file name</source>
        <translation>「%1」は Windows がデバイス名として予約しているため、ファイル名に使えません。別のファイル名を指定してください。</translation>
    </message>
    <message>
        <source>the file holds %1 bytes, more than the %2 (%3 MiB) this program reads</source>
        <translation>ファイルのサイズが %L1 バイトあり、このプログラムが読み込める %L2 バイト（%3 MiB）を超えています。</translation>
    </message>
    <message>
        <source>the input gives more than the %1 bytes (%2 MiB) this program reads</source>
        <translation>入力が、このプログラムの読み込める %L1 バイト（%2 MiB）を超えています。</translation>
    </message>
    <message>
        <source>cannot open the file: %1</source>
        <translation>ファイルを開けません（理由: %1）。</translation>
    </message>
    <message>
        <source>cannot read the file: %1</source>
        <translation>ファイルを読み込めません（理由: %1）。</translation>
    </message>
    <message>
        <source>cannot create a file in the folder %1: %2</source>
        <translation>フォルダー「%1」にファイルを作成できません（理由: %2）。</translation>
    </message>
    <message>
        <source>cannot write the file: %1</source>
        <translation>ファイルに書き込めません（理由: %1）。</translation>
    </message>
    <message>
        <source>cannot write the file to disk: %1</source>
        <translation>ファイルをディスクに書き込めません（理由: %1）。</translation>
    </message>
    <message>
        <source>cannot set the file&apos;s permissions: %1</source>
        <translation>ファイルのアクセス権を設定できません（理由: %1）。</translation>
    </message>
    <message>
        <source>cannot replace the file: %1</source>
        <translation>ファイルを置き換えられません（理由: %1）。</translation>
    </message>
    <message>
        <source>the new file could not take the old one&apos;s place and is kept as %1: %2</source>
        <translation>新しいファイルを元の名前にできなかったため、「%1」として残しています（理由: %2）。</translation>
    </message>
    <message>
        <source>the new file could not take the old one&apos;s place: the new file is kept as %1, the old one as %2: %3</source>
        <translation>新しいファイルを元の名前にできませんでした。新しいファイルは「%1」、元のファイルは「%2」として残しています（理由: %3）。</translation>
    </message>
    <message>
        <source>the file is read-only: you may not write it</source>
        <translation>読み取り専用のファイルなので、上書きできません。</translation>
    </message>
    <message>
        <source>the folder allows no new files, so the file was being rewritten in place, and it may now be incomplete: %1</source>
        <translation>フォルダーに新しいファイルを作成できないため、ファイルを直接書き換えていましたが、途中で失敗しました。ファイルの内容が不完全になっている可能性があります（理由: %1）。</translation>
    </message>
    <message>
        <source>the file was written, but its folder could not be flushed to disk, so a power cut now could bring back the old file: %1</source>
        <translation>ファイルは書き込みましたが、フォルダーの変更をディスクに確定できませんでした。このまま電源が切れると、元のファイルに戻る可能性があります（理由: %1）。</translation>
    </message>
    <message>
        <source>this is the input file %1 itself; it is not replaced</source>
        <translation>これは入力ファイル「%1」そのものなので、上書きしません。</translation>
    </message>
    <message>
        <source>this is a chart file, which a page does not replace (to convert several charts, name a folder with -d)</source>
        <translation>これは譜面ファイルなので、HTML ファイルで上書きしません（複数の譜面を変換するには、-d でフォルダーを指定してください）。</translation>
    </message>
    <message>
        <source>this is a chart page, which a chart file does not replace (to convert several pages, name a folder with -d)</source>
        <translation>これは譜面の HTML ファイルなので、譜面ファイルで上書きしません（複数の HTML ファイルを変換するには、-d でフォルダーを指定してください）。</translation>
    </message>
    <message>
        <source>the song title, character and part read as Shift_JIS but look like UTF-8; if the file was saved as UTF-8, %1</source>
        <translation>曲名・キャラ・パートは Shift_JIS として読めましたが、UTF-8 のようです。UTF-8 で保存したファイルなら、%1。</translation>
    </message>
    <message>
        <source>a chart file needs at least 4 lines (song, character, part and measure count), this one has %1</source>
        <translation>譜面ファイルには少なくとも 4 行（曲名・キャラ・パート・小節数）が必要ですが、このファイルは %1 行しかありません。</translation>
    </message>
    <message>
        <source>a chart holds at most %1 measures, this file has %2 measure lines</source>
        <translation>譜面は %1 小節までですが、このファイルには小節の行が %2 行あります。</translation>
    </message>
    <message>
        <source>this line holds bytes that are not Shift_JIS (code page 932) text; the file looks like UTF-8: %1</source>
        <translation>この行には Shift_JIS（コードページ 932）として読めないバイトがあります。このファイルは UTF-8 で保存されているようです。%1。</translation>
    </message>
    <message>
        <source>this line holds bytes that are not Shift_JIS (code page 932) text</source>
        <translation>この行には Shift_JIS（コードページ 932）として読めないバイトがあります。</translation>
    </message>
    <message>
        <source>the measure count must be a whole number, this line holds &quot;%1&quot;</source>
        <translation>小節数は整数でなければなりませんが、この行は「%1」です。</translation>
    </message>
    <message>
        <source>the measure count must lie between %1 and %2, this line holds %3</source>
        <translation>小節数は %1 から %2 まででなければなりませんが、この行は %3 です。</translation>
    </message>
    <message>
        <source>a measure line needs 16 digits, this one has %1</source>
        <translation>小節の行には数字が 16 桁必要ですが、この行は %1 桁です。</translation>
    </message>
    <message>
        <source>the %1 holds a line end, which a chart file cannot hold</source>
        <translation>%1に改行があります。改行は譜面ファイルに保存できないため、削除してから保存してください。</translation>
    </message>
    <message>
        <source>the %1 holds the character %2, which a Shift_JIS chart file cannot hold</source>
        <translation>%1に文字 %2があります。この文字は Shift_JIS の譜面ファイルに保存できないため、別の文字に置き換えてから保存してください。</translation>
    </message>
    <message>
        <source>this is not a chart page: no line begins with 曲： (the info block)</source>
        <translation>譜面の HTML ファイルではありません。「曲：」で始まる行（情報欄）がありません。</translation>
    </message>
    <message>
        <source>the info block must read 曲：…&lt;BR&gt;キャラ：…&lt;BR&gt;パート：…&lt;BR&gt;&lt;BR&gt;</source>
        <translation>情報欄は「曲：…&lt;BR&gt;キャラ：…&lt;BR&gt;パート：…&lt;BR&gt;&lt;BR&gt;」の形でなければなりません。</translation>
    </message>
    <message>
        <source>the page ends where it should have %1</source>
        <translation>HTML ファイルが途中で終わっています。%1がありません。</translation>
    </message>
    <message>
        <source>expected %1, this line holds %2</source>
        <translation>ここには%1が必要ですが、この行は%2です。</translation>
    </message>
    <message>
        <source>nothing may follow the footer line, this line holds %1</source>
        <translation>フッター行の後には何も書けませんが、この行は%1です。</translation>
    </message>
    <message>
        <source>a chart holds at most %1 measures, this page draws more</source>
        <translation>譜面は %1 小節までですが、この HTML ファイルにはそれより多くの小節があります。</translation>
    </message>
    <message>
        <source>measure %1 is cut short: the page ends after %2 of its 16 steps</source>
        <translation>第 %1 小節が途中で切れています。16 ステップのうち %2 ステップで HTML ファイルが終わっています。</translation>
    </message>
    <message>
        <source>measure %1 is cut short: it has %2 of its 16 steps</source>
        <translation>第 %1 小節が途中で切れています。16 ステップのうち %2 ステップしかありません。</translation>
    </message>
    <message>
        <source>measure %1 is cut short: the page ends inside its step %2</source>
        <translation>第 %1 小節が途中で切れています。第 %2 ステップの行の途中で HTML ファイルが終わっています。</translation>
    </message>
    <message>
        <source>step 1 of measure %1 is none of the five step rows (with the measure&apos;s frame cells on both sides)</source>
        <translation>第 %1 小節の第 1 ステップは、5 種類のステップ行のどれでもありません（両側に小節の枠のセルが必要です）。</translation>
    </message>
    <message>
        <source>step %1 of measure %2 is none of the five step rows</source>
        <translation>第 %2 小節の第 %1 ステップは、5 種類のステップ行のどれでもありません。</translation>
    </message>
    <message>
        <source>a measure line must begin with 16 digits 0 to 9, character %1 is &quot;%2&quot;</source>
        <translation>小節の行は 0 から 9 の数字 16 桁で始まる必要がありますが、%1 文字目が「%2」です。</translation>
    </message>
    <message>
        <source>no such file or folder</source>
        <translation>ファイルまたはフォルダーが見つかりません</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>アクセスが拒否されました</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>ディスクが読み取り専用です</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>ディスクの空き領域が足りません</translation>
    </message>
    <message>
        <source>the file is too large</source>
        <translation>ファイルが大きすぎます</translation>
    </message>
    <message>
        <source>the file name is too long</source>
        <translation>ファイル名が長すぎます</translation>
    </message>
    <message>
        <source>a part of the path is not a folder</source>
        <translation>パスの途中にフォルダーでないものがあります</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>指定したものはフォルダーです</translation>
    </message>
    <message>
        <source>too many symbolic links</source>
        <translation>シンボリックリンクが多すぎます</translation>
    </message>
    <message>
        <source>another program is using the file</source>
        <translation>別のプログラムがファイルを使用しています</translation>
    </message>
    <message>
        <source>the disk or device failed</source>
        <translation>ディスクまたはデバイスでエラーが起きました</translation>
    </message>
    <message>
        <source>system error %1</source>
        <translation>システムエラー %1 が起きました</translation>
    </message>
    <message>
        <source>%1 (a control character)</source>
        <translation>%1（制御文字）</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;</source>
        <translation>%1「%2」</translation>
    </message>
</context>
<context>
    <name>WebEditor</name>
    <message>
        <source>browser error %1</source>
        <translation>ブラウザーのエラー %1 が起きました</translation>
    </message>
</context>
<context>
    <name>WindowText</name>
    <message>
        <source>Line %1: %2</source>
        <translation>%1 行目: %2</translation>
    </message>
    <message>
        <source>Cannot open the chart %1</source>
        <translation>譜面「%1」を開けませんでした。</translation>
    </message>
    <message>
        <source>Cannot save the chart to %1</source>
        <translation>譜面を「%1」に保存できませんでした。</translation>
    </message>
    <message>
        <source>Cannot export the page to %1</source>
        <translation>HTML ファイル「%1」に書き出せませんでした。</translation>
    </message>
    <message>
        <source>The page was exported to %1.</source>
        <translation>HTML ファイル「%1」に書き出しました。</translation>
    </message>
    <message>
        <source>The chart was saved to %1.</source>
        <translation>譜面を「%1」に保存しました。</translation>
    </message>
    <message>
        <source>warning: cannot use the picture %1 (%2); using a built-in one</source>
        <translation>警告: 画像「%1」を使えないため、組み込みの画像を使います（理由: %2）。</translation>
    </message>
    <message>
        <source>it is %1 × %2 pixels, not %3 × %4</source>
        <translation>大きさが %3 × %4 ピクセルではなく %1 × %2 ピクセルです</translation>
    </message>
    <message>
        <source>Cannot open a chart</source>
        <translation>譜面を開けませんでした。</translation>
    </message>
    <message>
        <source>Cannot save the chart</source>
        <translation>譜面を保存できませんでした。</translation>
    </message>
    <message>
        <source>Cannot export the page</source>
        <translation>HTML ファイルに書き出せませんでした。</translation>
    </message>
    <message>
        <source>The chart %1 was opened.</source>
        <translation>譜面「%1」を開きました。</translation>
    </message>
</context>
</TS>
