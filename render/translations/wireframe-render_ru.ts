<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>Copies</name>
    <message>
        <source>the same file</source>
        <translation>один и тот же файл</translation>
    </message>
    <message numerus="yes">
        <source>all %n lines and the error in line %1 match</source>
        <translation>
            <numerusform>совпадают %n линия и ошибка в строке %1</numerusform>
            <numerusform>совпадают все %n линии и ошибка в строке %1</numerusform>
            <numerusform>совпадают все %n линий и ошибка в строке %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>all %n lines match</source>
        <translation>
            <numerusform>совпадает %n линия</numerusform>
            <numerusform>совпадают все %n линии</numerusform>
            <numerusform>совпадают все %n линий</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the same %n wrong lines</source>
        <translation>
            <numerusform>совпадает %n неверная линия</numerusform>
            <numerusform>совпадают %n неверные линии</numerusform>
            <numerusform>совпадают %n неверных линий</numerusform>
        </translation>
    </message>
    <message>
        <source>the same error in line %1</source>
        <translation>совпадает ошибка в строке %1</translation>
    </message>
    <message>
        <source>same models: %1 (%2)</source>
        <translation>одинаковые модели: %1 (%2)</translation>
    </message>
    <message numerus="yes">
        <source>the same %n wrong line</source>
        <translation>
            <numerusform>совпадает %n неверная линия</numerusform>
            <numerusform>совпадают %n неверные линии</numerusform>
            <numerusform>совпадают %n неверных линий</numerusform>
        </translation>
    </message>
</context>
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
        <source>passed</source>
        <translation>зачтено</translation>
    </message>
    <message>
        <source>not handed in</source>
        <translation>не сдано</translation>
    </message>
    <message>
        <source>Not handed in</source>
        <translation>Не сдано</translation>
    </message>
    <message>
        <source>Models that look copied</source>
        <translation>Одинаковые модели</translation>
    </message>
    <message>
        <source>Student</source>
        <translation>Студент</translation>
    </message>
    <message>
        <source>Variant</source>
        <translation>Вариант</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Вердикт</translation>
    </message>
    <message>
        <source>picture not written</source>
        <translation>рисунок не записан</translation>
    </message>
    <message>
        <source>Matched of</source>
        <translation>Совпало из</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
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
        <source>coordinate %1 outside 0..100</source>
        <translation>координата %1 вне 0..100</translation>
    </message>
    <message>
        <source>zero-length segment</source>
        <translation>отрезок нулевой длины</translation>
    </message>
    <message>
        <source>the same segment as in line %1, column %2</source>
        <translation>тот же отрезок, что и в строке %1, позиция %2</translation>
    </message>
</context>
<context>
    <name>PdfExport</name>
    <message>
        <source>variant %1</source>
        <translation>вариант %1</translation>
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
    <message>
        <source>no write permission</source>
        <translation>нет прав на запись</translation>
    </message>
    <message>
        <source>not open for writing</source>
        <translation>не открыт для записи</translation>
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
    <message>
        <source>wireframe-render: %1
</source>
        <translation>wireframe-render: %1
</translation>
    </message>
    <message>
        <source>standard output</source>
        <translation>стандартный вывод</translation>
    </message>
    <message>
        <source>the roster %1: %2</source>
        <translation>список группы %1: %2</translation>
    </message>
    <message>
        <source>the roster %1 has no column &quot;вариант&quot;, which --variants needs.</source>
        <translation>в списке группы %1 нет столбца &quot;вариант&quot;, нужного для --variants.</translation>
    </message>
    <message>
        <source>%1, one per variant</source>
        <translation>%1 (свой для каждого варианта)</translation>
    </message>
    <message>
        <source>%1 would be written over the input %2.</source>
        <translation>%1 был бы записан поверх входного файла %2.</translation>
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
        <source>--reference and --variants exclude each other: give one reference for everybody, or a folder of variants.</source>
        <translation>--reference и --variants исключают друг друга: укажите один эталон для всех или папку вариантов.</translation>
    </message>
    <message>
        <source>--variants needs --roster, which says each student&apos;s variant.</source>
        <translation>--variants нужен --roster, где указан вариант каждого студента.</translation>
    </message>
    <message>
        <source>  --roster FILE            The class list, a CSV file as spreadsheets save
                           it (UTF-8 with or without a byte order mark, or
                           Windows-1251; &quot;,&quot; or &quot;;&quot; between fields, found by
                           itself; quoted as RFC 4180 has it) whose first row
                           names the columns &quot;папка&quot; (the student&apos;s folder,
                           relative to the searched folder), &quot;студент&quot; (the
                           name to show) and, with --variants, &quot;вариант&quot; (a
                           file name in that folder, with or without .txt).
                           A row whose folder or variant is unknown is said
                           on standard error and gets a row of its own.</source>
        <translation>  --roster ФАЙЛ            Список группы, файл CSV, как его сохраняют
                           электронные таблицы (UTF-8 с меткой порядка
                           байтов или без неё или Windows-1251; между
                           значениями &quot;,&quot; или &quot;;&quot;, это определяется само;
                           кавычки по RFC 4180), в первой строке которого
                           названы столбцы &quot;папка&quot; (папка студента
                           относительно просматриваемой папки), &quot;студент&quot;
                           (имя для отчёта) и, с --variants, &quot;вариант&quot; (имя
                           файла в той папке, с .txt или без). О строке с
                           неизвестной папкой или вариантом говорится в
                           стандартном потоке ошибок, и она получает
                           отдельную строку отчёта.</translation>
    </message>
    <message>
        <source>Verdicts: a model passes when it reads without a problem and, when
compared, has every line of its reference and no other; a student with
several model files passes when one of them does. After the files&apos; lines
come a line per student with the verdict and its reasons, and a line per
group of models that look copied: the same file (a link), the same text
with white space and the numbers N set aside, or the same mistakes (lines
not in the reference, or the reader&apos;s problem at the same text). Without a
roster, every folder beside the students&apos; folders that holds no model file
is a student who handed in nothing.
</source>
        <translation>Итоги: модель зачтена, если читается без ошибки и, при сравнении, в ней
есть все линии эталона и нет других; студент с несколькими файлами
моделей получает зачёт, если зачтён один из них. После строк файлов идут
строка на каждого студента с вердиктом и его причинами и строка на каждую
группу моделей, похожих на списанные: один и тот же файл (ссылка), один и
тот же текст без учёта пробелов и номеров N или одни и те же ошибки
(линии, которых нет в эталоне, или ошибка чтения на том же тексте). Без
списка группы каждая папка рядом с папками студентов, в которой нет файла
модели, — студент, который ничего не сдал.
</translation>
    </message>
    <message>
        <source>Output: one line per file on standard output: the file, the number of lines
read, the counts when comparing, and any problem in words (the program&apos;s
reader message, more than 50 lines, an empty model without a single line,
a file that cannot be read and why: no such file, a folder, no
permission, not a regular file) with the line and column in the file
where it begins. Then warnings, as FILE:LINE:COLUMN: warning: TEXT with
the line and column as the program&apos;s editor counts them, for a text line
with other than seven numbers, a coordinate outside 0..100, a segment of
zero length and the same segment twice; every line number counts lines of
the file from 1. A problem with one file never
stops the others; an unreadable file gets no picture. With more than 4
files a progress line goes to standard error when that is a terminal.
</source>
        <translation>Вывод: по строке на каждый файл в стандартный вывод: файл, число
прочитанных линий, числа отрезков при сравнении и ошибка словами (сообщение
программы, больше 50 линий, пустая модель без единой линии, файл, который
не удалось прочитать, и почему: нет такого файла, это папка, нет прав, это
не обычный файл) со строкой и позицией в файле, где она начинается. Затем
предупреждения в виде ФАЙЛ:СТРОКА:ПОЗИЦИЯ: предупреждение: ТЕКСТ со
строкой и позицией, как их считает редактор программы: о строке текста не
из семи чисел, о координате вне 0..100, об отрезке нулевой длины и об одном
и том же отрезке дважды; все номера строк считают строки файла с 1. Ошибка
в одном файле не останавливает остальные; у нечитаемого файла нет рисунка.
Если файлов больше 4, а стандартный поток ошибок — терминал, в нём
показывается ход работы.
</translation>
    </message>
    <message>
        <source>--sheets takes the folder for the sheets and needs --variants, the folder of the variants.</source>
        <translation>--sheets принимает папку для листов и требует --variants, папку вариантов.</translation>
    </message>
    <message>
        <source>--sheets writes the variants&apos; sheets only: no model files go with it.</source>
        <translation>--sheets записывает только листы вариантов: файлы моделей с ним не указываются.</translation>
    </message>
    <message>
        <source>--sheets writes the variants&apos; sheets only: &apos;%1&apos; does not go with it.</source>
        <translation>--sheets записывает только листы вариантов: «%1» с ним не указывается.</translation>
    </message>
    <message>
        <source>  --sheets FOLDER          With --variants and nothing else, write the sheets
                           to hand out into FOLDER (created if missing): for
                           each variant NAME.txt, NAME.pdf, an A4 page
                           captioned &quot;Лабораторная работа № 1 · Вариант
                           NAME&quot; with its three views at 1 unit = 1 mm over
                           a 10 mm grid, the grid&apos;s lines numbered 0 to 100
                           as X, Y and Z run in each view; and answers.pdf,
                           a page per variant with the model file&apos;s text and
                           its isometric view, for the teacher. A variant
                           that does not read cleanly gets neither, and its
                           problem is printed; the exit status is then 1.</source>
        <translation>  --sheets ПАПКА           Вместе с --variants и больше ничем: записать в
                           ПАПКУ (создаётся, если её нет) листы для раздачи:
                           для каждого варианта ИМЯ.txt — ИМЯ.pdf, лист A4 с
                           подписью «Лабораторная работа № 1 · Вариант ИМЯ» и
                           тремя проекциями варианта в масштабе 1 единица =
                           1 мм на сетке 10 мм, линии сетки подписаны от 0
                           до 100 так, как идут X, Y и Z на каждой проекции;
                           и answers.pdf для преподавателя — по странице на
                           вариант с текстом файла модели и изометрической
                           проекцией. Вариант, который не читается без
                           ошибок, не получает ни того, ни другого, его
                           ошибка выводится, а код возврата тогда 1.</translation>
    </message>
    <message>
        <source>Option &apos;%1&apos; takes a name, not an empty one.</source>
        <translation>Параметру «%1» нужно имя, а не пустая строка.</translation>
    </message>
    <message>
        <source>A FOLDER is searched, with its subfolders, for model files named *.txt
(.TXT and the like too; hidden files and folders, and folders behind
symbolic links, are left out), folder by folder in the order of their
names as the locale sorts them (upper and lower case together, numbers by
their value). Their pictures go into the same subfolders of the output
folder: group/ivanov/cube.txt, found in the folder group, gives
OUTPUT/ivanov/cube-orto.png. The pictures of files named on the command
line go into the output folder itself. A folder or a file named twice is
read once.
</source>
        <translation>В ПАПКЕ и её вложенных папках ищутся файлы моделей *.txt (и .TXT и т. п.;
скрытые файлы и папки, а также папки за символическими ссылками
пропускаются), папка за папкой в порядке имён, как их сортирует локаль
(заглавные и строчные буквы вместе, числа по значению). Их рисунки
попадают в те же вложенные папки папки для рисунков: group/ivanov/cube.txt
из папки group даёт ВЫВОД/ivanov/cube-orto.png. Рисунки файлов, названных
в командной строке, попадают в саму папку для рисунков. Папка или файл,
названные дважды, читаются один раз.
</translation>
    </message>
    <message>
        <source>  --scale N                Draw the PNG pictures at N times the resolution,
                           for printing (N from 1 to 8 in steps of 0.25,
                           such as 1.5 or 2, or 1,5 under a locale that
                           writes decimals so): lines one pixel thick stay one
                           pixel of the picture thick, in steps of the finer
                           pixels, and the text is drawn at the finer pixels.</source>
        <translation>  --scale N                Рисовать рисунки PNG с разрешением в N раз выше,
                           для печати (N от 1 до 8 с шагом 0.25, например
                           1.5 или 2, а при локали с десятичной запятой и
                           1,5): линии толщиной в пиксель остаются
                           толщиной в пиксель рисунка, со ступеньками в
                           мелкий пиксель, а текст рисуется мелкими
                           пикселями.</translation>
    </message>
    <message>
        <source>The teacher&apos;s files are safe: each output is written into a temporary
file beside it (.NAME.XXXXXX) that takes its place only when all of it is
written; a symbolic link where an output or a folder of pictures goes is
replaced, never written through, and a file there that the user may not
write is refused, not replaced. Temporary files that a run ended half way
left are removed by the next run in the folder.
</source>
        <translation>Файлы преподавателя в сохранности: каждый вывод пишется во временный
файл рядом с ним (.ИМЯ.XXXXXX), который занимает его место, только когда
записан целиком; символическая ссылка на месте вывода или папки рисунков
заменяется, запись по ней не идёт, а имеющийся файл, который
пользователю нельзя записывать, не заменяется: это ошибка. Временные
файлы, оставшиеся от прерванного запуска, удаляет следующий запуск в той
же папке.
</translation>
    </message>
    <message>
        <source>Messages, the report and this text are in Russian under a Russian locale
(LANG, LC_MESSAGES or LC_ALL set to ru_RU.UTF-8, say), in English
otherwise. The pictures are drawn off screen (QT_QPA_PLATFORM=offscreen
unless the environment sets it, and a runtime folder of the run&apos;s own when
XDG_RUNTIME_DIR is not set), in the program&apos;s font and colours.
</source>
        <translation>Сообщения, отчёт и эта справка — на русском языке при русской локали
(например, LANG, LC_MESSAGES или LC_ALL равно ru_RU.UTF-8), иначе — на
английском. Рисунки рисуются вне экрана (QT_QPA_PLATFORM=offscreen, если
окружение не задаёт другое, и своя папка времени выполнения, если не
задана XDG_RUNTIME_DIR), шрифтом и цветами программы.
</translation>
    </message>
    <message>
        <source>Every file gets pictures of its own, the same in every run, with names
compared regardless of case. Where two searched folders, or the folders
of files named on the command line, would give the same picture, all the
pictures of each keep its folder&apos;s name: ivanov/cube.txt in the folders
a/group1 and b/group2 gives OUTPUT/group1/ivanov/cube-orto.png and
OUTPUT/group2/ivanov/cube-orto.png.
Files whose pictures would still meet, such as cube.txt beside cube.TXT,
are taken in the order of their names&apos; bytes: the first keeps its name,
the next get ~2, ~3 and so on after it (cube~2-orto.png).
</source>
        <translation>У каждого файла свои рисунки, одни и те же при каждом запуске; имена
сравниваются без учёта регистра. Если у двух папок поиска или у папок
файлов, названных в командной строке, получился бы один рисунок, все
рисунки каждой из них сохраняют имя её папки: ivanov/cube.txt в папках
a/group1 и b/group2 даёт ВЫВОД/group1/ivanov/cube-orto.png и
ВЫВОД/group2/ivanov/cube-orto.png. Файлы, рисунки которых всё ещё
совпали бы (cube.txt рядом с cube.TXT), берутся в порядке байтов их имён:
первый сохраняет имя, следующие получают после него ~2, ~3 и так далее
(cube~2-orto.png).
</translation>
    </message>
    <message>
        <source>  --variants FOLDER        Compare each student&apos;s models with the reference
                           of their variant: FOLDER holds one model file per
                           variant (1.txt, 2.txt or any names), and the
                           roster says each student&apos;s variant. Needs
                           --roster (or --sheets); excludes --reference.</source>
        <translation>  --variants ПАПКА         Сравнивать модели каждого студента с эталоном
                           его варианта: в ПАПКЕ по файлу модели на вариант
                           (1.txt, 2.txt или любые имена), а вариант каждого
                           студента указан в списке группы. Нужен --roster
                           (или --sheets); вместе с --reference не задаётся.</translation>
    </message>
    <message>
        <source>Exit status: 0 when every file was read cleanly, 1 when any file had a
problem (a model that does not match its reference, a student who handed
in nothing or whose variant is unknown among them) or a picture, the CSV
file, the report or standard output could not be written to its end
(warnings alone do not count; no part of such a file is left, and an
earlier file of its name stays as it was), 2 for bad usage: an unknown
option, no files, an empty file or folder name, a reference or roster that
does not read cleanly, an output folder or CSV file that cannot be written,
or an output (the CSV file, index.html) that is one of the files read.
</source>
        <translation>Код завершения: 0, если все файлы прочитаны без ошибок, 1, если в
каком-нибудь файле ошибка (среди них модель, не совпадающая с эталоном,
студент, который ничего не сдал или чей вариант неизвестен) или рисунок,
файл CSV, отчёт или стандартный вывод не удалось записать до конца (одни
предупреждения не в счёт; от такого файла ничего не остаётся, а прежний
файл с тем же именем остаётся как был), 2 при ошибке запуска: неизвестный
параметр, нет файлов, пустое имя файла или папки, эталон или список группы
читается с ошибкой, папку для рисунков или файл CSV нельзя записать или
вывод (файл CSV, index.html) совпадает с одним из читаемых файлов.
</translation>
    </message>
    <message>
        <source>--csv-delimiter takes &apos;,&apos;, &apos;;&apos; or tab, not &apos;%1&apos;.</source>
        <translation>--csv-delimiter принимает &apos;,&apos;, &apos;;&apos; или tab, а не &apos;%1&apos;.</translation>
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
    <message>
        <source>  --csv FILE               Write a gradebook to FILE: UTF-8 with a byte
                           order mark, comma-separated, quoted as RFC 4180
                           has it, lines ended by CR LF. A header, then one
                           row per model file and one per student who handed
                           in nothing: студент (the student), вариант (the
                           variant), вердикт (the verdict), совпало из (the
                           reference&apos;s lines matched: &quot;10 of 12&quot;), file,
                           folder, lines, problem, line, column, text (what
                           the problem is about), matched, missing, extra,
                           warnings. The header is the same in every
                           language. A field that a spreadsheet would take
                           for a formula (one that begins with =, +, - or @)
                           gets an apostrophe before it, so that it shows as
                           text.</source>
        <translation>  --csv ФАЙЛ               Записать ведомость в ФАЙЛ: UTF-8 с меткой
                           порядка байтов, значения через запятую, в
                           кавычках по RFC 4180, строки кончаются CR LF.
                           Заголовок, затем строка на каждый файл модели и
                           на каждого студента, который ничего не сдал:
                           студент, вариант, вердикт, совпало из (линий
                           эталона совпало: &quot;10 из 12&quot;), file (файл),
                           folder (папка), lines (линий), problem (ошибка),
                           line (строка), column (позиция), text (текст, о
                           котором ошибка), matched (совпало), missing
                           (недостаёт), extra (лишних), warnings
                           (предупреждения). Заголовок на всех языках один
                           и тот же. Перед значением, которое таблица
                           приняла бы за формулу (оно начинается с =, +, -
                           или @), ставится апостроф, чтобы оно
                           показывалось как текст.</translation>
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
    <message>
        <source>Verdicts:</source>
        <translation>Итоги:</translation>
    </message>
</context>
<context>
    <name>Roster</name>
    <message>
        <source>the roster is empty.</source>
        <translation>список группы пуст.</translation>
    </message>
    <message>
        <source>the roster&apos;s first row names no columns &quot;папка&quot; and &quot;студент&quot;.</source>
        <translation>в первой строке списка группы нет столбцов &quot;папка&quot; и &quot;студент&quot;.</translation>
    </message>
    <message>
        <source>no folder given</source>
        <translation>папка не указана</translation>
    </message>
</context>
<context>
    <name>StudentPicture</name>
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
</context>
<context>
    <name>Submissions</name>
    <message>
        <source>empty folder</source>
        <translation>пустая папка</translation>
    </message>
    <message>
        <source>only %1</source>
        <translation>только %1</translation>
    </message>
    <message numerus="yes">
        <source>only %1 and %n more</source>
        <translation>
            <numerusform>только %1 и ещё %n</numerusform>
            <numerusform>только %1 и ещё %n</numerusform>
            <numerusform>только %1 и ещё %n</numerusform>
        </translation>
    </message>
    <message>
        <source>no variant given</source>
        <translation>вариант не указан</translation>
    </message>
    <message>
        <source>unknown variant %1</source>
        <translation>неизвестный вариант %1</translation>
    </message>
    <message>
        <source>roster row %1 (%2): %3.</source>
        <translation>список группы, строка %1 (%2): %3.</translation>
    </message>
    <message>
        <source>no folder %1</source>
        <translation>нет папки %1</translation>
    </message>
    <message>
        <source>not on the roster</source>
        <translation>нет в списке группы</translation>
    </message>
    <message>
        <source>%1 is more than one folder: %2</source>
        <translation>%1 — это несколько папок: %2</translation>
    </message>
    <message>
        <source>the folder %1 is named in row %2 already</source>
        <translation>папка %1 уже названа в строке %2</translation>
    </message>
</context>
<context>
    <name>VariantSheets</name>
    <message>
        <source>the variants&apos; folder %1 is no folder.</source>
        <translation>папка вариантов %1 — не папка.</translation>
    </message>
    <message>
        <source>the variants&apos; folder %1: %2</source>
        <translation>папка вариантов %1: %2</translation>
    </message>
    <message>
        <source>the variants&apos; folder %1 holds no model file *.txt.</source>
        <translation>в папке вариантов %1 нет файлов моделей *.txt.</translation>
    </message>
    <message>
        <source>the variant %1 would have the answers&apos; file %2 as its sheet.</source>
        <translation>лист варианта %1 совпал бы с файлом ответов %2.</translation>
    </message>
    <message>
        <source>the variants %1 and %2 would both have the sheet %3.</source>
        <translation>у вариантов %1 и %2 был бы один лист %3.</translation>
    </message>
    <message>
        <source> → %1</source>
        <translation> → %1</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Ответы</translation>
    </message>
    <message>
        <source>%1: the answers, a page for each sheet
</source>
        <translation>%1: ответы, по странице на каждый лист
</translation>
    </message>
    <message>
        <source>; the earlier %1 removed</source>
        <translation>; прежний %1 удалён</translation>
    </message>
    <message>
        <source>; the earlier %1 could not be removed: %2</source>
        <translation>; прежний %1 не удалось удалить: %2</translation>
    </message>
    <message>
        <source>%1; no sheet</source>
        <translation>%1; лист не записан</translation>
    </message>
    <message>
        <source>%1: no variant to answer</source>
        <translation>%1: нет ни одного варианта для ответов</translation>
    </message>
</context>
<context>
    <name>Variants</name>
    <message>
        <source>the reference %1 does not read cleanly: %2</source>
        <translation>эталон %1 читается с ошибкой: %2</translation>
    </message>
    <message>
        <source>the variants&apos; folder %1 does not exist.</source>
        <translation>папки вариантов %1 нет.</translation>
    </message>
    <message>
        <source>the variants&apos; folder %1 holds no model files (*.txt).</source>
        <translation>в папке вариантов %1 нет файлов моделей (*.txt).</translation>
    </message>
</context>
<context>
    <name>Verdict</name>
    <message>
        <source>the file cannot be read</source>
        <translation>файл не читается</translation>
    </message>
    <message>
        <source>error in line %1</source>
        <translation>ошибка в строке %1</translation>
    </message>
    <message>
        <source>more than 50 lines</source>
        <translation>больше 50 линий</translation>
    </message>
    <message>
        <source>empty model</source>
        <translation>пустая модель</translation>
    </message>
    <message numerus="yes">
        <source>missing %n line</source>
        <translation>
            <numerusform>не хватает %n линии</numerusform>
            <numerusform>не хватает %n линий</numerusform>
            <numerusform>не хватает %n линий</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>missing %n lines</source>
        <translation>
            <numerusform>не хватает %n линии</numerusform>
            <numerusform>не хватает %n линий</numerusform>
            <numerusform>не хватает %n линий</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n extra</source>
        <translation>
            <numerusform>%n лишняя</numerusform>
            <numerusform>%n лишние</numerusform>
            <numerusform>%n лишних</numerusform>
        </translation>
    </message>
    <message>
        <source>not handed in (%1)</source>
        <translation>не сдано (%1)</translation>
    </message>
    <message>
        <source>not judged: %1</source>
        <translation>не оценено: %1</translation>
    </message>
    <message>
        <source>passed</source>
        <translation>зачтено</translation>
    </message>
    <message>
        <source>not passed: %1</source>
        <translation>не зачтено: %1</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 из %2</translation>
    </message>
    <message>
        <source>%1, variant %2</source>
        <translation>%1, вариант %2</translation>
    </message>
    <message>
        <source>passed with %1</source>
        <translation>зачтено по %1</translation>
    </message>
    <message>
        <source>the folder cannot be read</source>
        <translation>папку не удалось прочитать</translation>
    </message>
    <message>
        <source>no model files</source>
        <translation>нет файлов моделей</translation>
    </message>
</context>
</TS>
