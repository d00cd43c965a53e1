<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>CommandText</name>
    <message>
        <source>%1 (try --help)</source>
        <translation>%1（--help を参照）</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>不明なオプション %1</translation>
    </message>
    <message>
        <source>option %1 needs a folder</source>
        <translation>オプション %1 にはフォルダーが必要</translation>
    </message>
    <message>
        <source>expected at least one file to convert into the folder</source>
        <translation>変換してフォルダーに書き出すファイルを 1 つ以上指定する必要がある</translation>
    </message>
    <message>
        <source>standard input (-) has no name to give a file in the folder</source>
        <translation>標準入力（-）には名前がないため、フォルダーに書き出すファイルの名前を決められない</translation>
    </message>
    <message>
        <source>this is not a folder</source>
        <translation>フォルダーではない</translation>
    </message>
    <message>
        <source>no such folder</source>
        <translation>フォルダーが見つからない</translation>
    </message>
    <message>
        <source>(standard input)</source>
        <translation>（標準入力）</translation>
    </message>
    <message>
        <source>cannot write to standard output</source>
        <translation>標準出力に書き込めない</translation>
    </message>
    <message>
        <source>warning: %1</source>
        <translation>警告: %1</translation>
    </message>
    <message>
        <source>A FILE of &quot;-&quot; is standard input or standard output.

  -d, --output-dir=FOLDER  convert each file into FOLDER, named as above
  -h, --help               show this help and exit
      --version            show the version and exit

Exit status:
  0  done
  1  a file could not be read, was refused or could not be written (the others
     are still converted)
  2  wrong usage
</source>
        <translation>ファイル名の代わりに「-」を指定すると、標準入力または標準出力を使う。

  -d, --output-dir=FOLDER  各ファイルを変換し、上記の名前で FOLDER に書き出す
  -h, --help               このヘルプを表示して終了する
      --version            バージョンを表示して終了する

終了ステータス:
  0  成功
  1  読み込めなかった、変換できなかった、または書き込めなかったファイルがあった
     （ほかのファイルは変換する）
  2  使い方の誤り
</translation>
    </message>
</context>
<context>
    <name>ConversionHint</name>
    <message>
        <source>convert it with iconv -f UTF-8 -t CP932</source>
        <translation>iconv -f UTF-8 -t CP932 で変換すれば正しく読める</translation>
    </message>
    <message>
        <source>open it in Notepad and save it again with the encoding ANSI</source>
        <translation>メモ帳で開き、文字コード「ANSI」で保存し直せば正しく読める</translation>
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
        <translation>通常のファイルでなくフォルダー</translation>
    </message>
    <message>
        <source>this is not an ordinary file but a device</source>
        <translation>通常のファイルでなくデバイス</translation>
    </message>
    <message>
        <source>this is not an ordinary file but a named pipe</source>
        <translation>通常のファイルでなく名前付きパイプ</translation>
    </message>
    <message>
        <source>this is not an ordinary file but a socket</source>
        <translation>通常のファイルでなくソケット</translation>
    </message>
    <message>
        <source>this is not an ordinary file</source>
        <translation>通常のファイルでない</translation>
    </message>
    <message>
        <source>the file name is empty</source>
        <translation>ファイル名が空</translation>
    </message>
    <message>
        <source>the file name holds a character that file names cannot hold</source>
        <translation>ファイル名に使えない文字がある</translation>
    </message>
    <message>
        <source>Windows keeps the name %1 for a device: choose another file name</source>
        <translation>「%1」は Windows がデバイス名として予約しているため、ファイル名に使えない（別のファイル名を指定）</translation>
    </message>
    <message>
        <source>the file holds %1 bytes, more than the %2 (%3 MiB) this program reads</source>
        <translation>ファイルが %L1 バイトあり、読み込める %L2 バイト（%3 MiB）を超えている</translation>
    </message>
    <message>
        <source>the input gives more than the %1 bytes (%2 MiB) this program reads</source>
        <translation>入力が、読み込める %L1 バイト（%2 MiB）を超えている</translation>
    </message>
    <message>
        <source>cannot open the file: %1</source>
        <translation>ファイルを開けない: %1</translation>
    </message>
    <message>
        <source>cannot read the file: %1</source>
        <translation>ファイルを読み込めない: %1</translation>
    </message>
    <message>
        <source>cannot create a file in the folder %1: %2</source>
        <translation>フォルダー「%1」にファイルを作成できない: %2</translation>
    </message>
    <message>
        <source>cannot write the file: %1</source>
        <translation>ファイルに書き込めない: %1</translation>
    </message>
    <message>
        <source>cannot write the file to disk: %1</source>
        <translation>ファイルをディスクに書き込めない: %1</translation>
    </message>
    <message>
        <source>cannot set the file&apos;s permissions: %1</source>
        <translation>ファイルのアクセス権を設定できない: %1</translation>
    </message>
    <message>
        <source>cannot replace the file: %1</source>
        <translation>ファイルを置き換えられない: %1</translation>
    </message>
    <message>
        <source>the new file could not take the old one&apos;s place and is kept as %1: %2</source>
        <translation>新しいファイルを元の名前にできず、「%1」として残した: %2</translation>
    </message>
    <message>
        <source>the new file could not take the old one&apos;s place: the new file is kept as %1, the old one as %2: %3</source>
        <translation>新しいファイルを元の名前にできず、新しいファイルを「%1」、元のファイルを「%2」として残した: %3</translation>
    </message>
    <message>
        <source>the file is read-only: you may not write it</source>
        <translation>読み取り専用のファイルなので上書きしない</translation>
    </message>
    <message>
        <source>the folder allows no new files, so the file was being rewritten in place, and it may now be incomplete: %1</source>
        <translation>フォルダーに新しいファイルを作成できないためファイルを直接書き換えていたが、途中で失敗した。内容が不完全になっている可能性がある: %1</translation>
    </message>
    <message>
        <source>the file was written, but its folder could not be flushed to disk, so a power cut now could bring back the old file: %1</source>
        <translation>ファイルは書き込んだが、フォルダーの変更をディスクに確定できなかった。このまま電源が切れると元のファイルに戻る可能性がある: %1</translation>
    </message>
    <message>
        <source>this is the input file %1 itself; it is not replaced</source>
        <translation>入力ファイル「%1」そのものなので上書きしない</translation>
    </message>
    <message>
        <source>this is a chart file, which a page does not replace (to convert several charts, name a folder with -d)</source>
        <translation>譜面ファイルなので HTML ファイルで上書きしない（複数の譜面を変換するには -d でフォルダーを指定）</translation>
    </message>
    <message>
        <source>this is a chart page, which a chart file does not replace (to convert several pages, name a folder with -d)</source>
        <translation>譜面の HTML ファイルなので譜面ファイルで上書きしない（複数の HTML ファイルを変換するには -d でフォルダーを指定）</translation>
    </message>
    <message>
        <source>the song title, character and part read as Shift_JIS but look like UTF-8; if the file was saved as UTF-8, %1</source>
        <translation>曲名・キャラ・パートは Shift_JIS として読めたが、UTF-8 と思われる。UTF-8 で保存したファイルなら、%1</translation>
    </message>
    <message>
        <source>a chart file needs at least 4 lines (song, character, part and measure count), this one has %1</source>
        <translation>譜面ファイルには少なくとも 4 行（曲名・キャラ・パート・小節数）が必要だが、%1 行しかない</translation>
    </message>
    <message>
        <source>a chart holds at most %1 measures, this file has %2 measure lines</source>
        <translation>譜面は %1 小節までだが、小節の行が %2 行ある</translation>
    </message>
    <message>
        <source>this line holds bytes that are not Shift_JIS (code page 932) text; the file looks like UTF-8: %1</source>
        <translation>Shift_JIS（コードページ 932）として読めないバイトがある。UTF-8 で保存されたファイルと思われる。%1</translation>
    </message>
    <message>
        <source>this line holds bytes that are not Shift_JIS (code page 932) text</source>
        <translation>Shift_JIS（コードページ 932）として読めないバイトがある</translation>
    </message>
    <message>
        <source>the measure count must be a whole number, this line holds &quot;%1&quot;</source>
        <translation>小節数が整数でない: 「%1」</translation>
    </message>
    <message>
        <source>the measure count must lie between %1 and %2, this line holds %3</source>
        <translation>小節数が %1 から %2 までの範囲にない: %3</translation>
    </message>
    <message>
        <source>a measure line needs 16 digits, this one has %1</source>
        <translation>小節の行には数字 16 桁が必要だが %1 桁しかない</translation>
    </message>
    <message>
        <source>the %1 holds a line end, which a chart file cannot hold</source>
        <translation>%1に改行がある。改行は譜面ファイルに保存できない</translation>
    </message>
    <message>
        <source>the %1 holds the character %2, which a Shift_JIS chart file cannot hold</source>
        <translation>%1の文字 %2は Shift_JIS の譜面ファイルに保存できない</translation>
    </message>
    <message>
        <source>this is not a chart page: no line begins with 曲： (the info block)</source>
        <translation>譜面の HTML ファイルでない: 「曲：」で始まる行（情報欄）がない</translation>
    </message>
    <message>
        <source>the info block must read 曲：…&lt;BR&gt;キャラ：…&lt;BR&gt;パート：…&lt;BR&gt;&lt;BR&gt;</source>
        <translation>情報欄が「曲：…&lt;BR&gt;キャラ：…&lt;BR&gt;パート：…&lt;BR&gt;&lt;BR&gt;」の形でない</translation>
    </message>
    <message>
        <source>the page ends where it should have %1</source>
        <translation>HTML ファイルが途中で終わっている: %1がない</translation>
    </message>
    <message>
        <source>expected %1, this line holds %2</source>
        <translation>ここには%1が必要だが、この行は%2</translation>
    </message>
    <message>
        <source>nothing may follow the footer line, this line holds %1</source>
        <translation>フッター行の後に%1がある</translation>
    </message>
    <message>
        <source>a chart holds at most %1 measures, this page draws more</source>
        <translation>譜面は %1 小節までだが、HTML ファイルにはそれより多くの小節がある</translation>
    </message>
    <message>
        <source>measure %1 is cut short: the page ends after %2 of its 16 steps</source>
        <translation>第 %1 小節が途中で切れている: 16 ステップのうち %2 ステップで HTML ファイルが終わっている</translation>
    </message>
    <message>
        <source>measure %1 is cut short: it has %2 of its 16 steps</source>
        <translation>第 %1 小節が途中で切れている: 16 ステップのうち %2 ステップしかない</translation>
    </message>
    <message>
        <source>measure %1 is cut short: the page ends inside its step %2</source>
        <translation>第 %1 小節が途中で切れている: 第 %2 ステップの行の途中で HTML ファイルが終わっている</translation>
    </message>
    <message>
        <source>step 1 of measure %1 is none of the five step rows (with the measure&apos;s frame cells on both sides)</source>
        <translation>第 %1 小節の第 1 ステップが 5 種類のステップ行のどれでもない（両側に小節の枠のセルが必要）</translation>
    </message>
    <message>
        <source>step %1 of measure %2 is none of the five step rows</source>
        <translation>第 %2 小節の第 %1 ステップが 5 種類のステップ行のどれでもない</translation>
    </message>
    <message>
        <source>a measure line must begin with 16 digits 0 to 9, character %1 is &quot;%2&quot;</source>
        <translation>小節の行は 0 から 9 の数字 16 桁で始まる必要があるが、%1 文字目が「%2」</translation>
    </message>
    <message>
        <source>no such file or folder</source>
        <translation>ファイルまたはフォルダーが見つからない</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>アクセスが拒否された</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>ディスクが読み取り専用</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>ディスクの空き領域が足りない</translation>
    </message>
    <message>
        <source>the file is too large</source>
        <translation>ファイルが大きすぎる</translation>
    </message>
    <message>
        <source>the file name is too long</source>
        <translation>ファイル名が長すぎる</translation>
    </message>
    <message>
        <source>a part of the path is not a folder</source>
        <translation>パスの途中にフォルダーでないものがある</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>指定したものはフォルダー</translation>
    </message>
    <message>
        <source>too many symbolic links</source>
        <translation>シンボリックリンクが多すぎる</translation>
    </message>
    <message>
        <source>another program is using the file</source>
        <translation>別のプログラムがファイルを使用中</translation>
    </message>
    <message>
        <source>the disk or device failed</source>
        <translation>ディスクまたはデバイスのエラー</translation>
    </message>
    <message>
        <source>system error %1</source>
        <translation>システムエラー %1</translation>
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
    <name>Html2QuorlText</name>
    <message>
        <source>usage: html2quorl [OPTIONS] [--] PAGE.html [CHART.txt]
       html2quorl [OPTIONS] -d FOLDER [--] PAGE.html...
Reads a chart back from its QuorltoHTML page and writes its chart file to
CHART.txt, or to standard output; with -d, the chart of each page to
FOLDER/NAME.txt. A chart never replaces a chart page. Steps of values 5 to 9,
which a page draws as empty steps, come back as 0.
</source>
        <translation>使い方: html2quorl [オプション] [--] PAGE.html [CHART.txt]
        html2quorl [オプション] -d FOLDER [--] PAGE.html...
QuorltoHTML が書き出した HTML ファイルを譜面ファイルに変換して、CHART.txt か
標準出力に書き出す。-d を指定すると、各 HTML ファイルを FOLDER/NAME.txt に
変換する。HTML ファイルを譜面ファイルで上書きすることはない。値 5 から 9 の
ステップは HTML ファイルに空のステップとして描かれるため、0 に戻る。
</translation>
    </message>
    <message>
        <source>
Example: html2quorl -- song.html - | quorl2html - song-again.html
</source>
        <translation>
例: html2quorl -- song.html - | quorl2html - song-again.html
</translation>
    </message>
    <message>
        <source>expected a page file and at most one chart file</source>
        <translation>HTML ファイル 1 つと、任意で譜面ファイル 1 つを指定する必要がある</translation>
    </message>
</context>
<context>
    <name>Quorl2HtmlText</name>
    <message>
        <source>usage: quorl2html [OPTIONS] [--] CHART.txt [PAGE.html]
       quorl2html [OPTIONS] -d FOLDER [--] CHART.txt...
Writes the HTML page of a QuorltoHTML chart file to PAGE.html, or to standard
output; with -d, the page of each chart to FOLDER/NAME.html. A page never
replaces a chart file.
</source>
        <translation>使い方: quorl2html [オプション] [--] CHART.txt [PAGE.html]
        quorl2html [オプション] -d FOLDER [--] CHART.txt...
QuorltoHTML の譜面ファイルを HTML ファイルに変換して、PAGE.html か標準出力に
書き出す。-d を指定すると、各譜面ファイルを FOLDER/NAME.html に変換する。
譜面ファイルを HTML ファイルで上書きすることはない。
</translation>
    </message>
    <message>
        <source>
Example: quorl2html -d pages -- charts/*.txt
</source>
        <translation>
例: quorl2html -d pages -- charts/*.txt
</translation>
    </message>
    <message>
        <source>expected a chart file and at most one page file</source>
        <translation>譜面ファイル 1 つと、任意で HTML ファイル 1 つを指定する必要がある</translation>
    </message>
</context>
</TS>
