<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>ErrorTexts</name>
    <message>
        <source>Text exceeds memo capacity</source>
        <translation>Текст не помещается в редактор</translation>
    </message>
</context>
<context>
    <name>FileResult</name>
    <message>
        <source>%1 (line %2, column %3)</source>
        <translation>%1 (строка %2, позиция %3)</translation>
    </message>
    <message numerus="yes">
        <source>%n line</source>
        <translation>
            <numerusform>%n линия</numerusform>
            <numerusform>%n линии</numerusform>
            <numerusform>%n линий</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lines</source>
        <translation>
            <numerusform>%n линия</numerusform>
            <numerusform>%n линии</numerusform>
            <numerusform>%n линий</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HtmlReport</name>
    <message>
        <source>orthogonal</source>
        <translation>ортогональные проекции</translation>
    </message>
    <message>
        <source>isometric</source>
        <translation>изометрическая проекция</translation>
    </message>
    <message>
        <source>dimetric</source>
        <translation>диметрическая проекция</translation>
    </message>
    <message>
        <source>line %1, column %2</source>
        <translation>строка %1, позиция %2</translation>
    </message>
    <message>
        <source>Model files checked by wireframe-render</source>
        <translation>Проверка файлов моделей (wireframe-render)</translation>
    </message>
    <message>
        <source>en</source>
        <comment>the report&apos;s language, as in &lt;html lang&gt;</comment>
        <translation>ru</translation>
    </message>
    <message>
        <source>Compared with the reference %1</source>
        <translation>Сравнение с эталоном %1</translation>
    </message>
    <message>
        <source>files</source>
        <translation>файлов</translation>
    </message>
    <message>
        <source>clean</source>
        <translation>без ошибок</translation>
    </message>
    <message>
        <source>with problems</source>
        <translation>с ошибками</translation>
    </message>
    <message>
        <source>matched</source>
        <translation>совпало</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>недостаёт</translation>
    </message>
    <message>
        <source>extra</source>
        <translation>лишних</translation>
    </message>
    <message>
        <source>warnings</source>
        <translation>предупреждений</translation>
    </message>
    <message>
        <source>Only files with problems</source>
        <translation>Только файлы с ошибками</translation>
    </message>
    <message>
        <source>%1 of %2 files shown</source>
        <translation>Показано файлов: %1 из %2</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Папка</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Views</source>
        <translation>Виды</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Линий</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Matched</source>
        <translation>Совпало</translation>
    </message>
    <message>
        <source>Missing</source>
        <translation>Недостаёт</translation>
    </message>
    <message>
        <source>Extra</source>
        <translation>Лишних</translation>
    </message>
    <message>
        <source>Warnings</source>
        <translation>Предупреждения</translation>
    </message>
    <message>
        <source>picture not written</source>
        <translation>рисунок не записан</translation>
    </message>
</context>
<context>
    <name>InvisibleCharacters</name>
    <message>
        <source>no-break space</source>
        <translation>неразрывный пробел</translation>
    </message>
    <message>
        <source>tab</source>
        <translation>табуляция</translation>
    </message>
    <message>
        <source>Ctrl+Z character</source>
        <translation>символ Ctrl+Z</translation>
    </message>
    <message>
        <source>byte order mark</source>
        <translation>метка порядка байтов</translation>
    </message>
    <message>
        <source>control character</source>
        <translation>управляющий символ</translation>
    </message>
    <message>
        <source>invisible character</source>
        <translation>невидимый символ</translation>
    </message>
</context>
<context>
    <name>ModelChecks</name>
    <message>
        <source>empty model</source>
        <translation>пустая модель</translation>
    </message>
    <message>
        <source>zero-length segment (model line %1)</source>
        <translation>отрезок нулевой длины (линия модели %1)</translation>
    </message>
    <message>
        <source>the same segment as at %1 (model lines %2 and %3)</source>
        <translation>тот же отрезок, что и в %1 (линии модели %2 и %3)</translation>
    </message>
    <message>
        <source>more than 50 lines; the rest of the file is not read</source>
        <translation>больше 50 линий; остаток файла не прочитан</translation>
    </message>
    <message numerus="yes">
        <source>%n number instead of 7</source>
        <translation>
            <numerusform>%n число вместо 7</numerusform>
            <numerusform>%n числа вместо 7</numerusform>
            <numerusform>%n чисел вместо 7</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n numbers instead of 7</source>
        <translation>
            <numerusform>%n число вместо 7</numerusform>
            <numerusform>%n числа вместо 7</numerusform>
            <numerusform>%n чисел вместо 7</numerusform>
        </translation>
    </message>
    <message>
        <source>coordinate %1 outside 0..100 (model line %2)</source>
        <translation>координата %1 вне 0..100 (линия модели %2)</translation>
    </message>
</context>
<context>
    <name>ReadFailure</name>
    <message>
        <source>no such file</source>
        <translation>нет такого файла</translation>
    </message>
    <message>
        <source>no permission</source>
        <translation>нет прав на чтение</translation>
    </message>
    <message>
        <source>too many symbolic links</source>
        <translation>слишком много символических ссылок</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>это папка</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>это не обычный файл</translation>
    </message>
    <message>
        <source>Cannot open file %1 (%2).</source>
        <translation>Не удалось открыть файл %1 (%2).</translation>
    </message>
    <message>
        <source>Cannot search the folder %1 (%2).</source>
        <translation>Не удалось просмотреть папку %1 (%2).</translation>
    </message>
    <message>
        <source>No model files (*.txt) in this folder.</source>
        <translation>В папке нет файлов моделей (*.txt).</translation>
    </message>
    <message>
        <source>no space left on device</source>
        <translation>нет места на устройстве</translation>
    </message>
    <message>
        <source>disk quota exceeded</source>
        <translation>превышена квота диска</translation>
    </message>
    <message>
        <source>file too large</source>
        <translation>превышен допустимый размер файла</translation>
    </message>
    <message>
        <source>read-only file system</source>
        <translation>файловая система только для чтения</translation>
    </message>
    <message>
        <source>input/output error</source>
        <translation>ошибка ввода-вывода</translation>
    </message>
    <message>
        <source>cannot write %1</source>
        <translation>не удалось записать %1</translation>
    </message>
    <message>
        <source>cannot write %1 (%2)</source>
        <translation>не удалось записать %1 (%2)</translation>
    </message>
</context>
<context>
    <name>RenderCommand</name>
    <message>
        <source>wireframe-render: cannot write %1
</source>
        <translation>wireframe-render: не удалось записать %1
</translation>
    </message>
    <message>
        <source>wireframe-render: %1
Try &apos;wireframe-render --help&apos;.
</source>
        <translation>wireframe-render: %1
Подробнее: «wireframe-render --help».
</translation>
    </message>
    <message>
        <source>standard input (-) can be read only once.</source>
        <translation>стандартный ввод (-) можно прочитать только один раз.</translation>
    </message>
    <message>
        <source>%1 and %2 would both be drawn into %3.</source>
        <translation>рисунки %1 и %2 попали бы в один файл %3.</translation>
    </message>
    <message>
        <source>the reference %1 does not read cleanly: %2</source>
        <translation>эталон %1 читается с ошибкой: %2</translation>
    </message>
    <message>
        <source>cannot write to %1: the name is not valid UTF-8.</source>
        <translation>не удалось записать в %1: имя не в кодировке UTF-8.</translation>
    </message>
    <message>
        <source>cannot create the output folder %1.</source>
        <translation>не удалось создать папку для рисунков %1.</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>не удалось записать %1: %2</translation>
    </message>
</context>
<context>
    <name>RenderOptions</name>
    <message>
        <source>Unknown view &apos;%1&apos;: use orto, iso, dim or all.</source>
        <translation>Неизвестный вид «%1»: укажите orto, iso, dim или all.</translation>
    </message>
    <message>
        <source>Option &apos;%1&apos; given more than once.</source>
        <translation>Параметр «%1» указан больше одного раза.</translation>
    </message>
    <message>
        <source>-j takes the number of files to draw at once, 1 or more, not &apos;%1&apos;.</source>
        <translation>-j — это число файлов, которые рисуются одновременно, от 1 и больше, а не «%1».</translation>
    </message>
    <message>
        <source>--scale takes a number from 1 to 8 in steps of 0.25, such as 1.5 or 2, not &apos;%1&apos;.</source>
        <translation>--scale — это число от 1 до 8 с шагом 0.25, например 1.5 или 2, а не «%1».</translation>
    </message>
    <message>
        <source>No model files given.</source>
        <translation>Не указаны файлы моделей.</translation>
    </message>
    <message>
        <source>Usage: wireframe-render [options] FILE|FOLDER...
</source>
        <translation>Запуск: wireframe-render [параметры] ФАЙЛ|ПАПКА...
</translation>
    </message>
    <message>
        <source>Draws and checks the model files of laboratory work No. 1 &quot;Каркасная
трехмерная модель&quot; as the program wireframe-lab does: each FILE is read as
&quot;Все линии&quot; reads it (groups of seven integers N Xn Yn Zn Xk Yk Zk, at most
50 lines), and its picture is written as a PNG of the program&apos;s drawing
area: same size, background, title, axes and red lines. Only regular files
are read; FILE - reads the model from standard input (once; its pictures
are stdin-VIEW.png), and ./- names a file called &quot;-&quot;. A name that is not
valid UTF-8 (from Windows, say) is opened by its bytes, and shown, also in
its pictures&apos; names, as Windows-1251 text.
</source>
        <translation>Рисует и проверяет файлы моделей лабораторной работы № 1 «Каркасная
трехмерная модель» так же, как программа wireframe-lab: каждый ФАЙЛ
читается, как его читает «Все линии» (группы из семи целых чисел
N Xn Yn Zn Xk Yk Zk, не больше 50 линий), и его рисунок записывается в PNG
таким, каким его показывает поле рисунка программы: тот же размер, фон,
заголовок, оси и красные линии. Читаются только обычные файлы; ФАЙЛ -
читает модель со стандартного ввода (один раз; её рисунки называются
stdin-ВИД.png), а ./- — это файл с именем «-». Имя не в кодировке UTF-8
(из Windows, например) открывается по его байтам и показывается, в том
числе в именах рисунков, как текст Windows-1251.
</translation>
    </message>
    <message>
        <source>A FOLDER is searched, with its subfolders, for model files named *.txt
(.TXT and the like too; hidden files and folders, and folders behind
symbolic links, are left out), folder by folder in the order of their
names. Their pictures go into the same subfolders of the output folder:
group/ivanov/cube.txt, found in the folder group, gives
OUTPUT/ivanov/cube-orto.png. The pictures of files named on the command
line go into the output folder itself; two of them that would give the same
picture, such as two files cube.txt from different folders, are bad usage:
name the folder that holds both instead.
</source>
        <translation>В ПАПКЕ и её вложенных папках ищутся файлы моделей *.txt (и .TXT и т. п.;
скрытые файлы и папки, а также папки за символическими ссылками
пропускаются), папка за папкой в порядке имён. Их рисунки попадают в те же
вложенные папки папки для рисунков: group/ivanov/cube.txt из папки group
даёт ВЫВОД/ivanov/cube-orto.png. Рисунки файлов, названных в командной
строке, попадают в саму папку для рисунков; если у двух таких файлов
получился бы один рисунок (два файла cube.txt из разных папок), это
ошибка запуска: укажите вместо них папку, в которой лежат оба.
</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Параметры:</translation>
    </message>
    <message>
        <source>  --view orto|iso|dim|all  The projection: orthogonal three-view drawing
                           (orto, the default), isometric (iso), dimetric
                           (dim), or all three side by side on one sheet.</source>
        <translation>  --view orto|iso|dim|all  Вид: ортогональные проекции (orto, по
                           умолчанию), изометрическая (iso), диметрическая
                           (dim) или все три рядом на одном листе.</translation>
    </message>
    <message>
        <source>  -o, --output FOLDER      Where the pictures go (default: the current
                           folder); created if missing. FILE NAME.txt gives
                           NAME-orto.png, NAME-iso.png, NAME-dim.png or
                           NAME-all.png.</source>
        <translation>  -o, --output ПАПКА       Куда записываются рисунки (по умолчанию — в
                           текущую папку); создаётся, если её нет. ФАЙЛ
                           ИМЯ.txt даёт ИМЯ-orto.png, ИМЯ-iso.png,
                           ИМЯ-dim.png или ИМЯ-all.png.</translation>
    </message>
    <message>
        <source>  --svg                    Also write each picture as SVG (NAME-VIEW.svg).</source>
        <translation>  --svg                    Записать каждый рисунок ещё и в SVG (ИМЯ-ВИД.svg).</translation>
    </message>
    <message>
        <source>  --reference FILE         Compare every model with the teacher&apos;s model in
                           FILE, as sets of segments: a segment and its
                           reverse are the same; the order of the lines and
                           their numbers N do not matter. Prints the matched,
                           missing and extra counts, and the picture shows
                           matched lines in red, extra ones in magenta and,
                           under them, missing ones dashed in orange, with a
                           legend.</source>
        <translation>  --reference ФАЙЛ         Сравнить каждую модель с моделью преподавателя
                           из ФАЙЛА как наборы отрезков: отрезок и он же в
                           обратную сторону совпадают, порядок линий и их
                           номера N не важны. Печатает число совпавших,
                           недостающих и лишних отрезков, а на рисунке
                           совпавшие линии красные, лишние — пурпурные, а
                           под ними недостающие — оранжевым пунктиром, с
                           легендой.</translation>
    </message>
    <message>
        <source>  --html                   Write index.html into the output folder: a report
                           that any browser shows, also offline, with the
                           totals and a row per file: its folder and name,
                           its three views (NAME-orto.png, NAME-iso.png and
                           NAME-dim.png are written for every file, whatever
                           --view says), the lines read, the problem and the
                           text it is about, the counts and the warnings.
                           Click a column&apos;s head to sort by it; a box shows
                           only the files with problems.</source>
        <translation>  --html                   Записать в папку для рисунков index.html: отчёт,
                           который открывает любой браузер, и без сети, —
                           итоги и строка на каждый файл: его папка и имя,
                           три его вида (ИМЯ-orto.png, ИМЯ-iso.png и
                           ИМЯ-dim.png записываются для каждого файла, что
                           бы ни говорил --view), прочитанные линии, ошибка
                           и текст, о котором она, числа отрезков и
                           предупреждения. Щелчок по заголовку столбца
                           сортирует по нему; флажок оставляет только файлы
                           с ошибками.</translation>
    </message>
    <message>
        <source>  -j, --jobs N             Draw N files at once (default: one for each
                           core); the output is the same as with -j 1.</source>
        <translation>  -j, --jobs N             Рисовать N файлов одновременно (по умолчанию —
                           по одному на ядро); вывод тот же, что и с -j 1.</translation>
    </message>
    <message>
        <source>  --scale N                Draw the PNG pictures at N times the resolution,
                           for printing (N from 1 to 8 in steps of 0.25,
                           such as 1.5 or 2): lines one pixel thick stay one
                           pixel of the picture thick, in steps of the finer
                           pixels, and the text is drawn at the finer pixels.</source>
        <translation>  --scale N                Рисовать рисунки PNG с разрешением в N раз выше,
                           для печати (N от 1 до 8 с шагом 0.25, например
                           1.5 или 2): линии толщиной в пиксель остаются
                           толщиной в пиксель рисунка, со ступеньками в
                           мелкий пиксель, а текст рисуется мелкими
                           пикселями.</translation>
    </message>
    <message>
        <source>  --version                Show the program&apos;s name and version.</source>
        <translation>  --version                Показать название и версию программы.</translation>
    </message>
    <message>
        <source>  -h, --help               Show this text.
</source>
        <translation>  -h, --help               Показать эту справку.
</translation>
    </message>
    <message>
        <source>Exit status: 0 when every file was read cleanly, 1 when any file had a
problem or a picture, the CSV file or the report could not be written to
its end (warnings alone do not count; no part of such a file is left, and
an earlier file of its name stays as it was), 2 for bad usage: an unknown
option, no files, a reference that does not read cleanly, an output folder
or CSV file that cannot be written, or two files that would give the same
picture.
</source>
        <translation>Код завершения: 0, если все файлы прочитаны без ошибок, 1, если в
каком-нибудь файле ошибка или рисунок, файл CSV или отчёт не удалось
записать до конца (одни предупреждения не в счёт; от такого файла ничего
не остаётся, а прежний файл с тем же именем остаётся как был), 2 при
ошибке запуска: неизвестный параметр, нет файлов, эталон читается с
ошибкой, папку для рисунков или файл CSV нельзя записать или у двух
файлов получился бы один рисунок.
</translation>
    </message>
    <message>
        <source>Messages, the report and this text are in Russian under a Russian locale
(LANG, LC_MESSAGES or LC_ALL set to ru_RU.UTF-8, say), in English
otherwise. The pictures are drawn off screen (QT_QPA_PLATFORM=offscreen
unless the environment sets it), in the program&apos;s font and colours.
</source>
        <translation>Сообщения, отчёт и эта справка — на русском языке при русской локали
(например, LANG, LC_MESSAGES или LC_ALL равно ru_RU.UTF-8), иначе — на
английском. Рисунки рисуются вне экрана (QT_QPA_PLATFORM=offscreen, если
окружение не задаёт другое), шрифтом и цветами программы.
</translation>
    </message>
    <message>
        <source>  --pdf                    Also write the page the program prints, A4
                           landscape at 1 unit = 1 mm, with the file&apos;s name,
                           the view and the date (NAME-VIEW.pdf; &quot;all&quot; gives
                           a page per view).</source>
        <translation>  --pdf                    Также записать страницу, которую печатает программа:
                           A4 альбомной ориентации в масштабе 1 у.е. = 1 мм,
                           с именем файла, видом и датой (ИМЯ-ВИД.pdf; при
                           «all» по странице на каждый вид).</translation>
    </message>
    <message>
        <source>Output: one line per file on standard output: the file, the number of lines
read, the counts when comparing, and any problem in words (the program&apos;s
reader message, more than 50 lines, a file that cannot be read and why: no
such file, a folder, no permission, not a regular file) with the line and
column in the file where it begins. Then warnings, as
FILE:LINE:COLUMN: warning: TEXT with the line and column as the program&apos;s
editor counts them, for a text line with other than seven numbers, a
coordinate outside 0..100, a segment of zero length, the same segment
twice, more than 50 lines and a file without a single line (an empty
model, which also counts as a problem). A problem with one file never
stops the others; an unreadable file gets no picture. With more than 4
files a progress line goes to standard error when that is a terminal.
</source>
        <translation>Вывод: по строке на каждый файл в стандартный вывод: файл, число
прочитанных линий, числа отрезков при сравнении и ошибка словами (сообщение
программы, больше 50 линий, файл, который не удалось прочитать, и почему:
нет такого файла, это папка, нет прав, это не обычный файл) со строкой и
позицией в файле, где она начинается. Затем предупреждения в виде
ФАЙЛ:СТРОКА:ПОЗИЦИЯ: предупреждение: ТЕКСТ со строкой и позицией, как их
считает редактор программы: о строке текста не из семи чисел, о координате
вне 0..100, об отрезке нулевой длины, об одном и том же отрезке дважды,
о больше чем 50 линиях и о файле без единой линии (пустая модель, это ещё
и ошибка). Ошибка в одном файле не останавливает остальные; у нечитаемого
файла нет рисунка. Если файлов больше 4, а стандартный поток ошибок —
терминал, в нём показывается ход работы.
</translation>
    </message>
    <message>
        <source>--csv-delimiter takes &apos;,&apos;, &apos;;&apos; or tab, not &apos;%1&apos;.</source>
        <translation>--csv-delimiter принимает &apos;,&apos;, &apos;;&apos; или tab, а не &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>  --csv FILE               Write a gradebook to FILE: UTF-8 with a byte
                           order mark, comma-separated, quoted as RFC 4180
                           has it, lines ended by CR LF. A header, then one
                           row per model file: file, folder, lines, problem,
                           line, column, text (what the problem is about),
                           matched, missing, extra, warnings. The header is
                           the same in every language. A field that a
                           spreadsheet would take for a formula (one that
                           begins with =, +, - or @) gets an apostrophe
                           before it, so that it shows as text.</source>
        <translation>  --csv ФАЙЛ               Записать ведомость в ФАЙЛ: UTF-8 с меткой
                           порядка байтов, значения через запятую, в
                           кавычках по RFC 4180, строки кончаются CR LF.
                           Заголовок, затем строка на каждый файл модели:
                           file (файл), folder (папка), lines (линий),
                           problem (ошибка), line (строка), column
                           (позиция), text (текст, о котором ошибка),
                           matched (совпало), missing (недостаёт), extra
                           (лишних), warnings (предупреждения). Заголовок
                           на всех языках один и тот же. Перед значением,
                           которое таблица приняла бы за формулу (оно
                           начинается с =, +, - или @), ставится апостроф,
                           чтобы оно показывалось как текст.</translation>
    </message>
    <message>
        <source>  --csv-delimiter C        Separate the gradebook&apos;s fields by C: &apos;,&apos; (the
                           default), &apos;;&apos; (what spreadsheets expect under a
                           Russian locale) or tab (the word, or the
                           character itself).</source>
        <translation>  --csv-delimiter C        Разделять значения ведомости знаком C: &apos;,&apos;
                           (по умолчанию), &apos;;&apos; (его ждут таблицы при
                           русской локали) или tab (словом или самим
                           знаком табуляции).</translation>
    </message>
</context>
<context>
    <name>ReportWriter</name>
    <message>
        <source>; matched %1, missing %2, extra %3</source>
        <translation>; совпало %1, недостаёт %2, лишних %3</translation>
    </message>
    <message>
        <source>; problem: %1</source>
        <translation>; ошибка: %1</translation>
    </message>
    <message>
        <source>%1:%2:%3: warning: %4
</source>
        <translation>%1:%2:%3: предупреждение: %4
</translation>
    </message>
</context>
</TS>
