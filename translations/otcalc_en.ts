<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>DesignFile</name>
    <message>
        <location filename="../report/key_value_file.cpp" line="28"/>
        <source>Строка %1, ключ «%2»: %3</source>
        <translation>Line %1, key “%2”: %3</translation>
    </message>
    <message>
        <location filename="../report/key_value_file.cpp" line="261"/>
        <source>Файл слишком велик для файла проекта (больше %1 байт).</source>
        <translation>The file is too large for a design file (more than %1 bytes).</translation>
    </message>
    <message>
        <location filename="../report/key_value_file.cpp" line="106"/>
        <source>Строка 1: нет заголовка «%1 %2», это не файл проекта.</source>
        <translation>Line 1: no “%1 %2” header; this is not a design file.</translation>
    </message>
    <message>
        <location filename="../report/key_value_file.cpp" line="118"/>
        <source>Строка 1: в заголовке «%1» неверный номер версии.</source>
        <translation>Line 1: the header “%1” has an invalid version number.</translation>
    </message>
    <message>
        <location filename="../report/key_value_file.cpp" line="131"/>
        <source>Файл проекта записан более новой версией программы: версия формата %1, а эта программа читает версию %2.</source>
        <translation>The design file was written by a newer version of the program: format version %1, while this program reads version %2.</translation>
    </message>
    <message>
        <location filename="../report/key_value_file.cpp" line="159"/>
        <source>Строка %1: ожидается строка вида ключ = &quot;текст&quot;.</source>
        <translation>Line %1: a line of the form key = &quot;text&quot; is expected.</translation>
    </message>
    <message>
        <location filename="../report/key_value_file.cpp" line="164"/>
        <source>после ключа нет знака «=».</source>
        <translation>there is no “=” sign after the key.</translation>
    </message>
    <message>
        <location filename="../report/key_value_file.cpp" line="169"/>
        <source>значение должно стоять в двойных кавычках.</source>
        <translation>the value must stand in double quotes.</translation>
    </message>
    <message>
        <location filename="../report/key_value_file.cpp" line="174"/>
        <source>нет закрывающей кавычки.</source>
        <translation>the closing quote is missing.</translation>
    </message>
    <message>
        <location filename="../report/key_value_file.cpp" line="182"/>
        <source>управляющий символ в значении.</source>
        <translation>a control character in the value.</translation>
    </message>
    <message>
        <location filename="../report/key_value_file.cpp" line="230"/>
        <source>Строка %1, ключ «%2»: неизвестная последовательность «%3» в значении.</source>
        <translation>Line %1, key “%2”: unknown sequence “%3” in the value.</translation>
    </message>
    <message>
        <location filename="../report/key_value_file.cpp" line="239"/>
        <source>лишний текст после закрывающей кавычки.</source>
        <translation>extra text after the closing quote.</translation>
    </message>
    <message>
        <location filename="../report/key_value_file.cpp" line="278"/>
        <source>Строка %1: текст не в кодировке UTF-8.</source>
        <translation>Line %1: the text is not in UTF-8 encoding.</translation>
    </message>
    <message>
        <location filename="../report/design_file.cpp" line="281"/>
        <source>Проект не помещается в файл проекта: файл вышел бы больше %1 байт. Длиннее всего текст «%2»; сократите его.</source>
        <translation>The design does not fit into a design file: the file would be larger than %1 bytes. The longest text is “%2”; shorten it.</translation>
    </message>
    <message>
        <location filename="../report/key_value_file.cpp" line="302"/>
        <source>Строка %1, ключ «%2»: ключ уже задан в строке %3.</source>
        <translation>Line %1, key “%2”: the key is already given on line %3.</translation>
    </message>
    <message>
        <location filename="../report/design_file.cpp" line="214"/>
        <source>Неизвестный ключ «%1» в строке %2: этой версии он не нужен, но при сохранении останется в файле.</source>
        <translation>Unknown key “%1” on line %2: this version does not use it, but saving keeps it in the file.</translation>
    </message>
    <message>
        <location filename="../report/design_file.cpp" line="239"/>
        <source>Файл проекта «%1» не найден.</source>
        <translation>Design file “%1” not found.</translation>
    </message>
    <message>
        <location filename="../report/design_file.cpp" line="263"/>
        <source>Не удалось прочитать файл проекта «%1»: %2.</source>
        <translation>Could not read design file “%1”: %2.</translation>
    </message>
    <message>
        <location filename="../report/design_file.cpp" line="247"/>
        <source>«%1» — не обычный файл, а канал, устройство или сокет; открыть его как проект нельзя.</source>
        <translation>“%1” is not a regular file but a pipe, a device or a socket; it cannot be opened as a design.</translation>
    </message>
    <message>
        <location filename="../report/design_file.cpp" line="243"/>
        <source>«%1» — это папка, а не файл проекта.</source>
        <translation>“%1” is a folder, not a design file.</translation>
    </message>
    <message>
        <location filename="../report/design_file.cpp" line="254"/>
        <source>Файл «%1» слишком велик для файла проекта (больше %2 байт).</source>
        <translation>File “%1” is too large for a design file (more than %2 bytes).</translation>
    </message>
</context>
<context>
    <name>FileWriter</name>
    <message>
        <location filename="../report/file_writer.cpp" line="42"/>
        <source>Файл «%1» не записан: %2.</source>
        <translation>File “%1” not written: %2.</translation>
    </message>
    <message>
        <location filename="../report/file_writer.cpp" line="158"/>
        <source>на диске нет места</source>
        <translation>no space left on the disk</translation>
    </message>
    <message>
        <location filename="../report/file_writer.cpp" line="161"/>
        <source>превышена дисковая квота</source>
        <translation>disk quota exceeded</translation>
    </message>
    <message>
        <location filename="../report/file_writer.cpp" line="164"/>
        <source>превышено ограничение размера файлов</source>
        <translation>file size limit exceeded</translation>
    </message>
    <message>
        <location filename="../report/file_writer.cpp" line="167"/>
        <source>нет прав доступа</source>
        <translation>permission denied</translation>
    </message>
    <message>
        <location filename="../report/file_writer.cpp" line="169"/>
        <source>нет такой папки</source>
        <translation>no such folder</translation>
    </message>
    <message>
        <location filename="../report/file_writer.cpp" line="171"/>
        <source>в пути вместо папки стоит файл</source>
        <translation>a file stands in the path where a folder should be</translation>
    </message>
    <message>
        <location filename="../report/file_writer.cpp" line="173"/>
        <source>слишком длинное имя</source>
        <translation>the name is too long</translation>
    </message>
    <message>
        <location filename="../report/file_writer.cpp" line="175"/>
        <source>символические ссылки образуют петлю</source>
        <translation>the symbolic links form a loop</translation>
    </message>
    <message>
        <location filename="../report/file_writer.cpp" line="177"/>
        <source>файловая система открыта только для чтения</source>
        <translation>the file system is read-only</translation>
    </message>
    <message>
        <location filename="../report/file_writer.cpp" line="179"/>
        <source>это папка</source>
        <translation>it is a folder</translation>
    </message>
    <message>
        <location filename="../report/file_writer.cpp" line="181"/>
        <source>ошибка ввода-вывода</source>
        <translation>input/output error</translation>
    </message>
    <message>
        <location filename="../report/file_writer.cpp" line="185"/>
        <source>системная ошибка %1</source>
        <translation>system error %1</translation>
    </message>
    <message>
        <location filename="../report/file_writer.cpp" line="206"/>
        <source>это не обычный файл, а канал, устройство или сокет</source>
        <translation>it is not a regular file but a pipe, a device or a socket</translation>
    </message>
    <message>
        <location filename="../report/file_writer.cpp" line="213"/>
        <source>файл только для чтения</source>
        <translation>the file is read-only</translation>
    </message>
    <message>
        <location filename="../report/file_writer.cpp" line="225"/>
        <source>нет прав на запись в папку</source>
        <translation>no permission to write to the folder</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <location filename="../app/main.cpp" line="91"/>
        <source>Design calculator for a push-pull class-B valve output stage and its output transformer.</source>
        <translation>Design calculator for a push-pull class-B valve output stage and its output transformer.</translation>
    </message>
    <message>
        <location filename="../app/main.cpp" line="97"/>
        <source>Play FILE (- for standard input) as user input, then exit.</source>
        <translation>Play FILE (- for standard input) as user input, then exit.</translation>
    </message>
    <message>
        <location filename="../app/main.cpp" line="98"/>
        <source>FILE</source>
        <translation>FILE</translation>
    </message>
    <message>
        <location filename="../app/main.cpp" line="102"/>
        <source>Speak LANG: ru (Russian, the default) or en (English). Without it the program speaks the language chosen last in its menu; a script speaks Russian.</source>
        <translation>Speak LANG: ru (Russian, the default) or en (English). Without it the program speaks the language chosen last in its menu; a script speaks Russian.</translation>
    </message>
    <message>
        <location filename="../app/main.cpp" line="106"/>
        <source>LANG</source>
        <translation>LANG</translation>
    </message>
    <message>
        <location filename="../app/main.cpp" line="109"/>
        <source>A design file to open.</source>
        <translation>A design file to open.</translation>
    </message>
    <message>
        <location filename="../app/main.cpp" line="121"/>
        <source>Unknown language &quot;%1&quot;: ru or en.</source>
        <translation>Unknown language &quot;%1&quot;: ru or en.</translation>
    </message>
    <message>
        <location filename="../app/main.cpp" line="123"/>
        <source>Too many arguments.</source>
        <translation>Too many arguments.</translation>
    </message>
</context>
<context>
    <name>otcalc::AnodeCharacteristicsPicture</name>
    <message>
        <location filename="../screens/pictures/anode_characteristics_picture.cpp" line="158"/>
        <source> В</source>
        <translation> V</translation>
    </message>
    <message>
        <location filename="../screens/pictures/anode_characteristics_picture.cpp" line="206"/>
        <source>a, мА</source>
        <translation>a, mA</translation>
    </message>
    <message>
        <location filename="../screens/pictures/anode_characteristics_picture.cpp" line="208"/>
        <source>a, В</source>
        <translation>a, V</translation>
    </message>
    <message>
        <location filename="../screens/pictures/anode_characteristics_picture.cpp" line="221"/>
        <source>&#x2009;= 0 В</source>
        <translation>&#x2009;= 0 V</translation>
    </message>
    <message>
        <location filename="../screens/pictures/anode_characteristics_picture.cpp" line="253"/>
        <source>a доп</source>
        <translation>a max</translation>
    </message>
    <message>
        <location filename="../screens/pictures/anode_characteristics_picture.cpp" line="341"/>
        <source>6П1П</source>
        <translation>6P1P</translation>
    </message>
    <message>
        <location filename="../screens/pictures/anode_characteristics_picture.cpp" line="344"/>
        <source>э</source>
        <translation>g2</translation>
    </message>
    <message>
        <location filename="../screens/pictures/anode_characteristics_picture.cpp" line="345"/>
        <source>&#x2009;= 170 В</source>
        <translation>&#x2009;= 170 V</translation>
    </message>
</context>
<context>
    <name>otcalc::CoreNotice</name>
    <message>
        <location filename="../screens/stage/core_notice.cpp" line="14"/>
        <source>Внимание !</source>
        <translation>Warning!</translation>
    </message>
    <message>
        <location filename="../screens/stage/core_notice.cpp" line="37"/>
        <source>B — индукция в этом сердечнике на Fнижн, если медь обмоток заполняет его окно с коэффициентом Кзап при потерях в меди, которые допускает К.П.Д.; её сравнивают с допустимой Bm. Индукция, которую окно «Расчёт трансформатора» показывает потом, — другая величина: она рассчитана для витков, найденных по Bm.
(B: the induction in this core at the lowest frequency with its window filled with copper; compared with the allowed Bm, gauss)</source>
        <translation>B is the induction in this core at Fn when the copper of the windings fills its window with the factor Kfill at the copper losses the efficiency allows; it is compared with the allowed Bm (both in gauss). The induction that the “Transformer Design” window shows afterwards is another quantity: it is calculated for the turns found from Bm.</translation>
    </message>
    <message>
        <location filename="../screens/stage/core_notice.cpp" line="42"/>
        <source>Сравнение</source>
        <translation>Comparison</translation>
    </message>
    <message>
        <location filename="../screens/stage/core_notice.cpp" line="61"/>
        <source>B = %1 Гс &gt; Bm = %2 Гс (при обмотке, заполняющей окно)</source>
        <translation>B = %1 G &gt; Bm = %2 G (winding filling the window)</translation>
    </message>
    <message>
        <location filename="../screens/stage/core_notice.cpp" line="78"/>
        <source>Выберите сердечник с большим сечением</source>
        <translation>Choose a core with a larger cross-section</translation>
    </message>
</context>
<context>
    <name>otcalc::CoreTablePicture</name>
    <message>
        <location filename="../screens/pictures/core_table_picture.cpp" line="134"/>
        <source>Размеры типовых броневых сердечников из штампованых пластин</source>
        <translation>Dimensions of standard shell-type cores of stamped laminations</translation>
    </message>
    <message>
        <location filename="../screens/pictures/core_table_picture.cpp" line="144"/>
        <source>Тип сердечника¹)</source>
        <translation>Core type¹)</translation>
    </message>
    <message>
        <location filename="../screens/pictures/core_table_picture.cpp" line="146"/>
        <source>Активная площадь сечения, см²</source>
        <translation>Active cross-section, cm²</translation>
    </message>
    <message>
        <location filename="../screens/pictures/core_table_picture.cpp" line="148"/>
        <source>Площадь окна, см²</source>
        <translation>Window area, cm²</translation>
    </message>
    <message>
        <location filename="../screens/pictures/core_table_picture.cpp" line="150"/>
        <source>Размеры²), мм</source>
        <translation>Dimensions²), mm</translation>
    </message>
    <message>
        <location filename="../screens/pictures/core_table_picture.cpp" line="152"/>
        <source>Средняя длина магнитного пути, см</source>
        <translation>Mean magnetic path length, cm</translation>
    </message>
    <message>
        <location filename="../screens/pictures/core_table_picture.cpp" line="154"/>
        <source>Средняя длина витка обмоток, см</source>
        <translation>Mean turn length, cm</translation>
    </message>
</context>
<context>
    <name>otcalc::CoreTableScreen</name>
    <message>
        <location filename="../screens/stage/core_table_screen.cpp" line="15"/>
        <source>Таблица</source>
        <translation>Core Table</translation>
    </message>
    <message>
        <location filename="../screens/stage/core_table_screen.cpp" line="23"/>
        <source>Скрыть</source>
        <translation>Hide</translation>
    </message>
</context>
<context>
    <name>otcalc::CurvesPicture</name>
    <message>
        <location filename="../screens/curves/curves_picture.cpp" line="77"/>
        <location filename="../screens/curves/curves_picture.cpp" line="105"/>
        <location filename="../screens/curves/curves_picture.cpp" line="122"/>
        <source>Файл «%1» не найден.</source>
        <translation>File “%1” not found.</translation>
    </message>
    <message>
        <location filename="../screens/curves/curves_picture.cpp" line="79"/>
        <source>PDF «%1» защищён паролем.</source>
        <translation>PDF “%1” is password-protected.</translation>
    </message>
    <message>
        <location filename="../screens/curves/curves_picture.cpp" line="93"/>
        <source>PDF «%1» повреждён или не читается.</source>
        <translation>PDF “%1” is damaged or cannot be read.</translation>
    </message>
    <message>
        <location filename="../screens/curves/curves_picture.cpp" line="84"/>
        <source>В PDF «%1» нет страниц.</source>
        <translation>PDF “%1” has no pages.</translation>
    </message>
    <message>
        <location filename="../screens/curves/curves_picture.cpp" line="68"/>
        <source>PDF «%1» не открыть: не загружается модуль чтения PDF (%2).</source>
        <translation>Cannot open the PDF “%1”: the PDF reading module does not load (%2).</translation>
    </message>
    <message>
        <location filename="../screens/curves/curves_picture.cpp" line="86"/>
        <source>В PDF «%1» нет страницы %2: в нём %3 стр.</source>
        <translation>PDF “%1” has no page %2: it has %3 pages.</translation>
    </message>
    <message>
        <location filename="../screens/curves/curves_picture.cpp" line="90"/>
        <source>Страница %2 PDF «%1» не рисуется.</source>
        <translation>Page %2 of PDF “%1” cannot be drawn.</translation>
    </message>
    <message>
        <location filename="../screens/curves/curves_picture.cpp" line="101"/>
        <source>Файл «%1» — не рисунок (PNG, JPEG, BMP) и не PDF.</source>
        <translation>File “%1” is neither a picture (PNG, JPEG, BMP) nor a PDF.</translation>
    </message>
    <message>
        <location filename="../screens/curves/curves_picture.cpp" line="107"/>
        <source>Файл «%1» не читается.</source>
        <translation>File “%1” cannot be read.</translation>
    </message>
    <message>
        <location filename="../screens/curves/curves_picture.cpp" line="109"/>
        <source>Рисунок «%1» повреждён или не читается.</source>
        <translation>Picture “%1” is damaged or cannot be read.</translation>
    </message>
    <message>
        <location filename="../screens/curves/curves_picture.cpp" line="124"/>
        <source>«%1» — не файл.</source>
        <translation>“%1” is not a file.</translation>
    </message>
    <message>
        <location filename="../screens/curves/curves_picture.cpp" line="126"/>
        <source>Файл «%1» не читается: нет доступа.</source>
        <translation>File “%1” cannot be read: access denied.</translation>
    </message>
    <message>
        <location filename="../screens/curves/curves_picture.cpp" line="134"/>
        <source>Рисунок «%1» слишком велик: %2 × %3 точек, а читается не больше %4 на сторону.</source>
        <translation>Picture “%1” is too large: %2 × %3 pixels, at most %4 per side can be read.</translation>
    </message>
</context>
<context>
    <name>otcalc::CurvesWindow</name>
    <message>
        <location filename="../screens/curves/curves_window_parts.h" line="34"/>
        <source>Uaмин</source>
        <translation>Ua min</translation>
    </message>
    <message>
        <location filename="../screens/curves/curves_window.cpp" line="36"/>
        <location filename="../screens/curves/curves_window_picture.cpp" line="56"/>
        <location filename="../screens/curves/curves_window_picture.cpp" line="65"/>
        <source>Характеристики лампы</source>
        <translation>Valve Characteristics</translation>
    </message>
    <message>
        <location filename="../screens/curves/curves_window.cpp" line="41"/>
        <source>Открыть рисунок…</source>
        <translation>Open Picture…</translation>
    </message>
    <message>
        <location filename="../screens/curves/curves_window.cpp" line="44"/>
        <source>Рисунок анодных характеристик лампы: PNG, JPEG, BMP или PDF со страницей из паспорта (picture of the anode characteristics)</source>
        <translation>Picture of the valve’s anode characteristics: PNG, JPEG, BMP or a PDF with a data-sheet page</translation>
    </message>
    <message>
        <location filename="../screens/curves/curves_window.cpp" line="46"/>
        <location filename="../screens/curves/curves_window.cpp" line="50"/>
        <source>Страница</source>
        <translation>Page</translation>
    </message>
    <message>
        <location filename="../screens/curves/curves_window.cpp" line="49"/>
        <source>Страница PDF с характеристиками (page of the PDF)</source>
        <translation>Page of the PDF with the characteristics</translation>
    </message>
    <message>
        <location filename="../screens/curves/curves_window.cpp" line="54"/>
        <source>По размеру окна</source>
        <translation>Fit to Window</translation>
    </message>
    <message>
        <location filename="../screens/curves/curves_window.cpp" line="56"/>
        <source>Показать весь рисунок (fit the picture into the view)</source>
        <translation>Show the whole picture</translation>
    </message>
    <message>
        <location filename="../screens/curves/curves_window.cpp" line="73"/>
        <location filename="../screens/curves/curves_window_picture.cpp" line="36"/>
        <source>Рисунок характеристик</source>
        <translation>Characteristics picture</translation>
    </message>
    <message>
        <location filename="../screens/curves/curves_window.cpp" line="75"/>
        <source>Щелчок ставит выбранную справа метку или точку; метки можно перетаскивать. Колесо мыши меняет масштаб, перетаскивание сдвигает рисунок. Лупа под курсором показывает, куда встанет точка (click to place, drag to move, wheel to zoom)</source>
        <translation>A click places the mark or point chosen on the right; marks can be dragged. The mouse wheel zooms, dragging moves the picture. The magnifier under the cursor shows where the point will go</translation>
    </message>
    <message>
        <location filename="../screens/curves/curves_window.cpp" line="81"/>
        <source>Значения под курсором (values under the cursor)</source>
        <translation>Values under the cursor</translation>
    </message>
    <message>
        <location filename="../screens/curves/curves_window.cpp" line="120"/>
        <source>Выберите, что отметить, и щёлкните по рисунку. Сначала две метки на каждой оси с их значениями, затем точки.</source>
        <translation>Choose what to mark and click the picture. First two ticks on each axis with their values, then the points.</translation>
    </message>
    <message>
        <location filename="../screens/curves/curves_window.cpp" line="152"/>
        <source>Калибровка</source>
        <translation>Calibration</translation>
    </message>
    <message>
        <location filename="../screens/curves/curves_window.cpp" line="162"/>
        <source>U, метка 1</source>
        <translation>U, tick 1</translation>
    </message>
    <message>
        <location filename="../screens/curves/curves_window.cpp" line="163"/>
        <source>Метка на оси напряжений и её значение, В (a tick of the voltage axis and its value, V)</source>
        <translation>A tick of the voltage axis and its value, V</translation>
    </message>
    <message>
        <location filename="../screens/curves/curves_window.cpp" line="164"/>
        <location filename="../screens/curves/curves_window.cpp" line="168"/>
        <location filename="../screens/curves/curves_window.cpp" line="189"/>
        <source>В</source>
        <translation>V</translation>
    </message>
    <message>
        <location filename="../screens/curves/curves_window.cpp" line="165"/>
        <source>U, метка 2</source>
        <translation>U, tick 2</translation>
    </message>
    <message>
        <location filename="../screens/curves/curves_window.cpp" line="166"/>
        <source>Вторая метка на оси напряжений, подальше от первой, и её значение, В (a second voltage tick, V)</source>
        <translation>A second tick of the voltage axis, away from the first, and its value, V</translation>
    </message>
    <message>
        <location filename="../screens/curves/curves_window.cpp" line="169"/>
        <source>I, метка 1</source>
        <translation>I, tick 1</translation>
    </message>
    <message>
        <location filename="../screens/curves/curves_window.cpp" line="170"/>
        <source>Метка на оси тока и её значение, мА (a tick of the current axis and its value, mA)</source>
        <translation>A tick of the current axis and its value, mA</translation>
    </message>
    <message>
        <location filename="../screens/curves/curves_window.cpp" line="170"/>
        <location filename="../screens/curves/curves_window.cpp" line="173"/>
        <location filename="../screens/curves/curves_window.cpp" line="194"/>
        <source>мА</source>
        <translation>mA</translation>
    </message>
    <message>
        <location filename="../screens/curves/curves_window.cpp" line="171"/>
        <source>I, метка 2</source>
        <translation>I, tick 2</translation>
    </message>
    <message>
        <location filename="../screens/curves/curves_window.cpp" line="172"/>
        <source>Вторая метка на оси тока, подальше от первой, и её значение, мА (a second current tick, mA)</source>
        <translation>A second tick of the current axis, away from the first, and its value, mA</translation>
    </message>
    <message>
        <location filename="../screens/curves/curves_window.cpp" line="183"/>
        <source>Проверочная точка: узел сетки с известными U и I, не на тех линиях, что метки; её отклонение показывает, верна ли калибровка (a check point of known voltage and current)</source>
        <translation>Check point: a grid node of known U and I, not on the ticks’ lines; its deviation shows whether the calibration is right</translation>
    </message>
    <message>
        <location filename="../screens/curves/curves_window.cpp" line="185"/>
        <source>Проверка</source>
        <translation>Check</translation>
    </message>
    <message>
        <location filename="../screens/curves/curves_window.cpp" line="186"/>
        <source>Проверка, U</source>
        <translation>Check, U</translation>
    </message>
    <message>
        <location filename="../screens/curves/curves_window.cpp" line="187"/>
        <source>Напряжение проверочной точки, В (voltage of the check point, V)</source>
        <translation>Voltage of the check point, V</translation>
    </message>
    <message>
        <location filename="../screens/curves/curves_window.cpp" line="191"/>
        <source>Проверка, I</source>
        <translation>Check, I</translation>
    </message>
    <message>
        <location filename="../screens/curves/curves_window.cpp" line="192"/>
        <source>Ток проверочной точки, мА (current of the check point, mA)</source>
        <translation>Current of the check point, mA</translation>
    </message>
    <message>
        <location filename="../screens/curves/curves_window.cpp" line="207"/>
        <source>Точки</source>
        <translation>Points</translation>
    </message>
    <message>
        <location filename="../screens/curves/curves_window.cpp" line="215"/>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <location filename="../screens/curves/curves_window.cpp" line="216"/>
        <source>A — где линия нагрузки встречает верхнюю кривую: Iam и Uaмин (point A: peak current and residual voltage)</source>
        <translation>A — where the load line meets the top curve: Iam and Ua min (peak current and residual voltage)</translation>
    </message>
    <message>
        <location filename="../screens/curves/curves_window.cpp" line="218"/>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <location filename="../screens/curves/curves_window.cpp" line="219"/>
        <source>B — точка покоя: Uao на оси напряжений, Iao над ней (quiescent point: voltage and current)</source>
        <translation>B — the quiescent point: Uao on the voltage axis, Iao above it</translation>
    </message>
    <message>
        <location filename="../screens/curves/curves_window.cpp" line="221"/>
        <source>I&apos;a</source>
        <translation>I&apos;a</translation>
    </message>
    <message>
        <location filename="../screens/curves/curves_window.cpp" line="222"/>
        <source>I&apos;a — где линия нагрузки пересекает кривую половинного смещения: ток (the load line across the half-bias curve)</source>
        <translation>I&apos;a — where the load line crosses the half-bias curve: the current</translation>
    </message>
    <message>
        <location filename="../screens/curves/curves_window.cpp" line="224"/>
        <source>I1, U1</source>
        <translation>I1, U1</translation>
    </message>
    <message>
        <location filename="../screens/curves/curves_window.cpp" line="225"/>
        <source>Первая точка на кривой половинного смещения для внутреннего сопротивления: I1 и U1 (first point for the internal resistance)</source>
        <translation>First point on the half-bias curve for the internal resistance: I1 and U1</translation>
    </message>
    <message>
        <location filename="../screens/curves/curves_window.cpp" line="227"/>
        <source>I2, U2</source>
        <translation>I2, U2</translation>
    </message>
    <message>
        <location filename="../screens/curves/curves_window.cpp" line="228"/>
        <source>Вторая точка на той же кривой: I2 и U2 (second point for the internal resistance)</source>
        <translation>Second point on the same curve for the internal resistance: I2 and U2</translation>
    </message>
    <message>
        <location filename="../screens/curves/curves_window.cpp" line="246"/>
        <source>Линия нагрузки, как её берёт расчёт каскада: от A до Uao на оси напряжений, Ra = (Uao − Uaмин) / Iam (the load line of the stage calculation)</source>
        <translation>The load line as the stage calculation takes it: from A to Uao on the voltage axis, Ra = (Uao − Ua min) / Iam</translation>
    </message>
    <message>
        <location filename="../screens/curves/curves_window.cpp" line="253"/>
        <source>Кривая допустимой мощности рассеяния Pa = Ua · Ia для Paдоп из поля ввода; точка выше неё рассеивает больше (the allowed-dissipation curve)</source>
        <translation>The allowed-dissipation curve Pa = Ua · Ia for Pa max from the data entry; a point above it dissipates more</translation>
    </message>
    <message>
        <location filename="../screens/curves/curves_window.cpp" line="259"/>
        <source>Убрать метки и точки</source>
        <translation>Clear Marks</translation>
    </message>
    <message>
        <location filename="../screens/curves/curves_window.cpp" line="262"/>
        <source>Убрать с рисунка все метки и точки; значения и рисунок остаются (remove every mark)</source>
        <translation>Remove every mark and point from the picture; the values and the picture stay</translation>
    </message>
    <message>
        <location filename="../screens/curves/curves_window.cpp" line="272"/>
        <source>Перенести в поля</source>
        <translation>Transfer to Boxes</translation>
    </message>
    <message>
        <location filename="../screens/curves/curves_window.cpp" line="275"/>
        <source>Записать значения отмеченных точек в поля окна «Ввод данных», с точкой как разделителем (write the values into the boxes of the input screen)</source>
        <translation>Write the values of the marked points into the boxes of “Data Entry”, with a point as the decimal separator</translation>
    </message>
    <message>
        <location filename="../screens/curves/curves_window.cpp" line="277"/>
        <source>Скрыть</source>
        <translation>Hide</translation>
    </message>
    <message>
        <location filename="../screens/curves/curves_window.cpp" line="287"/>
        <source>Перенесено в поля: %1</source>
        <translation>Transferred to the boxes: %1</translation>
    </message>
    <message>
        <location filename="../screens/curves/curves_window_picture.cpp" line="39"/>
        <source>Рисунки и PDF (*.png *.jpg *.jpeg *.bmp *.pdf)</source>
        <translation>Pictures and PDF (*.png *.jpg *.jpeg *.bmp *.pdf)</translation>
    </message>
    <message>
        <location filename="../screens/curves/curves_window_picture.cpp" line="39"/>
        <source>Все файлы (*)</source>
        <translation>All files (*)</translation>
    </message>
    <message>
        <location filename="../screens/curves/curves_window_picture.cpp" line="57"/>
        <source>Не удалось открыть рисунок
%1</source>
        <translation>Could not open the picture
%1</translation>
    </message>
    <message>
        <location filename="../screens/curves/curves_window_picture.cpp" line="66"/>
        <source>Не удалось открыть страницу
%1</source>
        <translation>Could not open the page
%1</translation>
    </message>
    <message>
        <location filename="../screens/curves/curves_window_picture.cpp" line="83"/>
        <source>Откройте рисунок анодных характеристик лампы: PNG, JPEG, BMP или страницу PDF («Открыть рисунок…»).</source>
        <translation>Open a picture of the valve’s anode characteristics: PNG, JPEG, BMP or a PDF page (“Open Picture…”).</translation>
    </message>
    <message>
        <location filename="../screens/curves/curves_window_picture.cpp" line="86"/>
        <source>Рисунок не открыт.
%1
Метки, точки и значения на месте; откройте рисунок снова («Открыть рисунок…»).</source>
        <translation>Picture not open.
%1
The marks, points and values are kept; open the picture again (“Open Picture…”).</translation>
    </message>
    <message>
        <location filename="../screens/curves/curves_window_overlay.cpp" line="139"/>
        <location filename="../screens/curves/curves_window_picture.cpp" line="95"/>
        <source>из %1</source>
        <translation>of %1</translation>
    </message>
    <message>
        <location filename="../screens/curves/curves_window_marks.cpp" line="87"/>
        <source>U = %1 В, I = %2 мА</source>
        <translation>U = %1 V, I = %2 mA</translation>
    </message>
    <message>
        <location filename="../screens/curves/curves_window_marks.cpp" line="91"/>
        <source>x = %1, y = %2 пикс. рисунка; калибровка не готова</source>
        <translation>x = %1, y = %2 picture px; calibration not ready</translation>
    </message>
    <message>
        <location filename="../screens/curves/curves_window_readings.cpp" line="62"/>
        <source>Калибровка готова: %1 В и %2 мА на пиксель рисунка.</source>
        <translation>Calibration ready: %1 V and %2 mA per picture pixel.</translation>
    </message>
    <message>
        <location filename="../screens/curves/curves_window_readings.cpp" line="68"/>
        <source>метки 1 оси U</source>
        <translation>tick 1 of the U axis</translation>
    </message>
    <message>
        <location filename="../screens/curves/curves_window_readings.cpp" line="71"/>
        <source>метки 2 оси U</source>
        <translation>tick 2 of the U axis</translation>
    </message>
    <message>
        <location filename="../screens/curves/curves_window_readings.cpp" line="74"/>
        <source>метки 1 оси I</source>
        <translation>tick 1 of the I axis</translation>
    </message>
    <message>
        <location filename="../screens/curves/curves_window_readings.cpp" line="77"/>
        <source>метки 2 оси I</source>
        <translation>tick 2 of the I axis</translation>
    </message>
    <message>
        <location filename="../screens/curves/curves_window_readings.cpp" line="84"/>
        <source>Калибровка: нет %1 на рисунке.</source>
        <translation>Calibration: no %1 on the picture.</translation>
    </message>
    <message>
        <location filename="../screens/curves/curves_window_readings.cpp" line="86"/>
        <source>Калибровка: введите значение %1.</source>
        <translation>Calibration: enter the value of %1.</translation>
    </message>
    <message>
        <location filename="../screens/curves/curves_window_readings.cpp" line="88"/>
        <source>Калибровка: значение %1 вне диапазона чисел.</source>
        <translation>Calibration: the value of %1 is out of the number range.</translation>
    </message>
    <message>
        <location filename="../screens/curves/curves_window_readings.cpp" line="90"/>
        <source>Калибровка: у меток оси U одно значение, нужны два разных.</source>
        <translation>Calibration: the U-axis ticks have one value; two different ones are needed.</translation>
    </message>
    <message>
        <location filename="../screens/curves/curves_window_readings.cpp" line="91"/>
        <source>Калибровка: у меток оси I одно значение, нужны два разных.</source>
        <translation>Calibration: the I-axis ticks have one value; two different ones are needed.</translation>
    </message>
    <message>
        <location filename="../screens/curves/curves_window_readings.cpp" line="93"/>
        <source>Калибровка: метки оси U стоят в одной точке рисунка.</source>
        <translation>Calibration: the U-axis ticks are at one point of the picture.</translation>
    </message>
    <message>
        <location filename="../screens/curves/curves_window_readings.cpp" line="94"/>
        <source>Калибровка: метки оси I стоят в одной точке рисунка.</source>
        <translation>Calibration: the I-axis ticks are at one point of the picture.</translation>
    </message>
    <message>
        <location filename="../screens/curves/curves_window_readings.cpp" line="96"/>
        <source>Калибровка: метки оси I лежат на линии, параллельной оси U; поставьте их на ось I.</source>
        <translation>Calibration: the I-axis ticks lie on a line parallel to the U axis; put them on the I axis.</translation>
    </message>
    <message>
        <location filename="../screens/curves/curves_window_readings.cpp" line="109"/>
        <source>Поставьте проверочную точку на узел сетки с известными U и I и введите их: её отклонение покажет, верна ли калибровка.</source>
        <translation>Put the check point on a grid node of known U and I and enter them: its deviation shows whether the calibration is right.</translation>
    </message>
    <message>
        <location filename="../screens/curves/curves_window_readings.cpp" line="113"/>
        <source>Проверка: ΔU = %1 В, ΔI = %2 мА (%3 пикс. рисунка).</source>
        <translation>Check: ΔU = %1 V, ΔI = %2 mA (%3 picture px).</translation>
    </message>
    <message>
        <location filename="../screens/curves/curves_window_readings.cpp" line="121"/>
        <source>Линия нагрузки: отметьте A и B.</source>
        <translation>Load line: mark A and B.</translation>
    </message>
    <message>
        <location filename="../screens/curves/curves_window_readings.cpp" line="128"/>
        <source>Линия нагрузки: у точки A нет тока.</source>
        <translation>Load line: point A has no current.</translation>
    </message>
    <message>
        <location filename="../screens/curves/curves_window_readings.cpp" line="129"/>
        <source>Линия нагрузки от A до Uao: Ra = %1 Ом.</source>
        <translation>Load line from A to Uao: Ra = %1 Ω.</translation>
    </message>
    <message>
        <location filename="../screens/curves/curves_window_readings.cpp" line="136"/>
        <source>Кривая Paдоп не рисуется: введите Paдоп одной лампы в окне «Ввод данных».</source>
        <translation>The Pa max curve is not drawn: enter Pa max of one valve in “Data Entry”.</translation>
    </message>
    <message>
        <location filename="../screens/curves/curves_window_readings.cpp" line="138"/>
        <source>Paдоп = %1 Вт: его кривая появится после калибровки.</source>
        <translation>Pa max = %1 W: its curve appears after the calibration.</translation>
    </message>
    <message>
        <location filename="../screens/curves/curves_window_readings.cpp" line="139"/>
        <source>Штриховая кривая: Paдоп = %1 Вт.</source>
        <translation>Dashed curve: Pa max = %1 W.</translation>
    </message>
    <message>
        <location filename="../screens/curves/curves_window_readings.cpp" line="149"/>
        <source>%1 В</source>
        <translation>%1 V</translation>
    </message>
    <message>
        <location filename="../screens/curves/curves_window_readings.cpp" line="154"/>
        <source>%1 мА</source>
        <translation>%1 mA</translation>
    </message>
    <message>
        <location filename="../screens/curves/curves_window_readings.cpp" line="157"/>
        <source>проверка</source>
        <translation>check</translation>
    </message>
    <message>
        <location filename="../screens/curves/curves_window_readings.cpp" line="176"/>
        <source>не отмечена</source>
        <translation>not marked</translation>
    </message>
    <message>
        <location filename="../screens/curves/curves_window_readings.cpp" line="178"/>
        <source>отмечена; нужна калибровка</source>
        <translation>marked; needs the calibration</translation>
    </message>
    <message>
        <location filename="../screens/curves/curves_window_readings.cpp" line="179"/>
        <source>%1 = %2 мА</source>
        <translation>%1 = %2 mA</translation>
    </message>
    <message>
        <location filename="../screens/curves/curves_window_readings.cpp" line="181"/>
        <source>, %1 = %2 В</source>
        <translation>, %1 = %2 V</translation>
    </message>
    <message>
        <location filename="../screens/curves/curves_window_readings.cpp" line="183"/>
        <source> — в покое выше Paдоп</source>
        <translation> — above Pa max at rest</translation>
    </message>
    <message>
        <location filename="../screens/curves/curves_window_overlay.cpp" line="65"/>
        <source>Paдоп = %1 Вт</source>
        <translation>Pa max = %1 W</translation>
    </message>
    <message>
        <location filename="../screens/curves/curves_window_overlay.cpp" line="82"/>
        <source>Ra = %1 Ом</source>
        <translation>Ra = %1 Ω</translation>
    </message>
</context>
<context>
    <name>otcalc::DesignMenu</name>
    <message>
        <location filename="../screens/design_menu.cpp" line="34"/>
        <source>Проект otcalc (*.otcalc)</source>
        <translation>otcalc design (*.otcalc)</translation>
    </message>
    <message>
        <location filename="../screens/design_menu.cpp" line="54"/>
        <source>Сохранить проект</source>
        <translation>Save Design</translation>
    </message>
    <message>
        <location filename="../screens/design_menu.cpp" line="55"/>
        <source>Открыть проект</source>
        <translation>Open Design</translation>
    </message>
    <message>
        <location filename="../screens/design_menu.cpp" line="119"/>
        <location filename="../screens/design_menu.cpp" line="225"/>
        <source>&amp;Файл</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <location filename="../screens/design_menu.cpp" line="122"/>
        <source>&amp;Открыть проект…</source>
        <translation>&amp;Open Design…</translation>
    </message>
    <message>
        <location filename="../screens/design_menu.cpp" line="125"/>
        <source>&amp;Сохранить проект</source>
        <translation>&amp;Save Design</translation>
    </message>
    <message>
        <location filename="../screens/design_menu.cpp" line="129"/>
        <source>Сохранить проект &amp;как…</source>
        <translation>Save Design &amp;As…</translation>
    </message>
    <message>
        <location filename="../screens/design_menu.cpp" line="131"/>
        <source>&amp;Последние проекты</source>
        <translation>&amp;Recent Designs</translation>
    </message>
    <message>
        <location filename="../screens/design_menu.cpp" line="137"/>
        <source>&amp;Характеристики лампы…</source>
        <translation>Valve &amp;Characteristics…</translation>
    </message>
    <message>
        <location filename="../screens/design_menu.cpp" line="143"/>
        <source>Сохранить &amp;отчёт…</source>
        <translation>Save Re&amp;port…</translation>
    </message>
    <message>
        <location filename="../screens/design_menu.cpp" line="152"/>
        <source>&amp;Выход</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <location filename="../screens/design_menu.cpp" line="156"/>
        <source>&amp;Окна</source>
        <translation>&amp;Windows</translation>
    </message>
    <message>
        <location filename="../screens/design_menu.cpp" line="158"/>
        <source>&amp;Ввод данных</source>
        <translation>&amp;Data Entry</translation>
    </message>
    <message>
        <location filename="../screens/design_menu.cpp" line="160"/>
        <source>&amp;Намотка…</source>
        <translation>&amp;Winding…</translation>
    </message>
    <message>
        <location filename="../screens/design_menu.cpp" line="165"/>
        <source>&amp;Справка</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <location filename="../screens/design_menu.cpp" line="167"/>
        <source>&amp;Обозначения</source>
        <translation>&amp;Symbols</translation>
    </message>
    <message>
        <location filename="../screens/design_menu.cpp" line="170"/>
        <source>О &amp;программе</source>
        <translation>&amp;About</translation>
    </message>
    <message>
        <location filename="../screens/design_menu.cpp" line="208"/>
        <source>&amp;Экспорт в PDF…</source>
        <translation>&amp;Export to PDF…</translation>
    </message>
    <message>
        <location filename="../screens/design_menu.cpp" line="210"/>
        <source>&amp;Печать…</source>
        <translation>&amp;Print…</translation>
    </message>
    <message>
        <location filename="../screens/design_menu.cpp" line="215"/>
        <source>Предварительный п&amp;росмотр</source>
        <translation>Print Pre&amp;view</translation>
    </message>
    <message>
        <location filename="../screens/design_menu.cpp" line="244"/>
        <source>Экспорт в PDF</source>
        <translation>Export to PDF</translation>
    </message>
    <message>
        <location filename="../screens/design_menu.cpp" line="246"/>
        <source>Документ PDF (*.pdf)</source>
        <translation>PDF document (*.pdf)</translation>
    </message>
    <message>
        <location filename="../screens/design_menu.cpp" line="286"/>
        <source>Файл настроек «%1» повреждён. Список последних проектов в него не записывается, чтобы ничего в нём не пропало; исправьте или удалите этот файл.</source>
        <translation>The settings file “%1” is damaged. The list of recent designs is not written to it, so that nothing in it is lost; repair or remove that file.</translation>
    </message>
    <message>
        <location filename="../screens/design_menu.cpp" line="298"/>
        <source>Список последних проектов не сохранён: файл настроек «%1» недоступен для записи.</source>
        <translation>The list of recent designs was not saved: the settings file “%1” cannot be written.</translation>
    </message>
    <message>
        <location filename="../screens/design_menu.cpp" line="316"/>
        <source>Файл настроек «%1» повреждён. Выбор языка в него не записывается, чтобы ничего в нём не пропало; исправьте или удалите этот файл.</source>
        <translation>The settings file “%1” is damaged. The language chosen is not written to it, so that nothing in it is lost; repair or remove that file.</translation>
    </message>
    <message>
        <location filename="../screens/design_menu.cpp" line="324"/>
        <source>Выбор языка не сохранён: файл настроек «%1» недоступен для записи.</source>
        <translation>The language chosen was not saved: the settings file “%1” cannot be written.</translation>
    </message>
    <message>
        <location filename="../screens/design_messages.cpp" line="37"/>
        <source>Выход</source>
        <translation>Exit</translation>
    </message>
    <message>
        <location filename="../screens/design_messages.cpp" line="38"/>
        <source>Сохранить проект перед выходом?</source>
        <translation>Save the design before exiting?</translation>
    </message>
    <message>
        <location filename="../screens/design_messages.cpp" line="20"/>
        <source>Сохранить</source>
        <translation>Save</translation>
    </message>
    <message>
        <location filename="../screens/design_messages.cpp" line="22"/>
        <source>Не сохранять</source>
        <translation>Don&apos;t Save</translation>
    </message>
    <message>
        <location filename="../screens/design_messages.cpp" line="23"/>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location filename="../screens/design_messages.cpp" line="44"/>
        <location filename="../screens/design_messages.cpp" line="52"/>
        <location filename="../screens/design_messages.cpp" line="62"/>
        <source>Открытие проекта</source>
        <translation>Open Design</translation>
    </message>
    <message>
        <location filename="../screens/design_messages.cpp" line="45"/>
        <source>Сохранить текущий проект перед открытием другого?</source>
        <translation>Save the current design before opening another one?</translation>
    </message>
    <message>
        <location filename="../screens/design_messages.cpp" line="53"/>
        <source>Не удалось открыть проект
%1
%2</source>
        <translation>Could not open the design
%1
%2</translation>
    </message>
    <message>
        <location filename="../screens/design_messages.cpp" line="63"/>
        <source>Проект открыт:
%1
%2</source>
        <translation>Design opened:
%1
%2</translation>
    </message>
    <message>
        <location filename="../screens/design_messages.cpp" line="70"/>
        <source>Сохранение проекта</source>
        <translation>Save Design</translation>
    </message>
    <message>
        <location filename="../screens/design_messages.cpp" line="71"/>
        <source>Не удалось сохранить проект в файл
%1
%2</source>
        <translation>Could not save the design to the file
%1
%2</translation>
    </message>
    <message>
        <location filename="../screens/design_messages.cpp" line="77"/>
        <source>Последние проекты</source>
        <translation>Recent Designs</translation>
    </message>
    <message>
        <location filename="../screens/design_messages.cpp" line="83"/>
        <source>Язык</source>
        <translation>Language</translation>
    </message>
    <message>
        <location filename="../screens/design_messages.cpp" line="88"/>
        <source>О программе</source>
        <translation>About otcalc</translation>
    </message>
    <message>
        <location filename="../screens/design_messages.cpp" line="89"/>
        <source>&lt;p&gt;&lt;b&gt;otcalc&lt;/b&gt; %1&lt;/p&gt;&lt;p&gt;Расчёт двухтактного выходного каскада класса B на лучевых тетродах или пентодах и его выходного трансформатора.&lt;/p&gt;&lt;p&gt;Распространяется по лицензии MIT.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;otcalc&lt;/b&gt; %1&lt;/p&gt;&lt;p&gt;Design of a push-pull class-B output stage on beam tetrodes or pentodes and of its output transformer.&lt;/p&gt;&lt;p&gt;Distributed under the MIT license.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>otcalc::DesignRecovery</name>
    <message>
        <location filename="../app/design_recovery.cpp" line="146"/>
        <source>В папке %1 нельзя создать файл восстановления.</source>
        <translation>No recovery file can be created in the folder %1.</translation>
    </message>
    <message>
        <location filename="../app/design_recovery.cpp" line="150"/>
        <source>Файл восстановления совпадает с файлом проекта.</source>
        <translation>The recovery file is the design file itself.</translation>
    </message>
    <message>
        <location filename="../app/design_recovery.cpp" line="168"/>
        <source>Файл восстановления</source>
        <translation>Recovery File</translation>
    </message>
    <message>
        <location filename="../app/design_recovery.cpp" line="169"/>
        <source>Не удалось записать файл восстановления
%1
%2</source>
        <translation>Could not write the recovery file
%1
%2</translation>
    </message>
    <message>
        <location filename="../app/design_recovery.cpp" line="214"/>
        <location filename="../app/design_recovery.cpp" line="225"/>
        <source>Восстановление проекта</source>
        <translation>Recover Design</translation>
    </message>
    <message>
        <location filename="../app/design_recovery.cpp" line="215"/>
        <source>Не удалось восстановить проект из файла
%1
%2</source>
        <translation>Could not recover the design from the file
%1
%2</translation>
    </message>
    <message>
        <location filename="../app/design_recovery.cpp" line="226"/>
        <source>Восстановить несохранённый проект?</source>
        <translation>Recover the unsaved design?</translation>
    </message>
    <message>
        <location filename="../app/design_recovery.cpp" line="229"/>
        <source>Да</source>
        <translation>Yes</translation>
    </message>
    <message>
        <location filename="../app/design_recovery.cpp" line="230"/>
        <source>Нет</source>
        <translation>No</translation>
    </message>
    <message>
        <location filename="../app/design_recovery.cpp" line="235"/>
        <source>Новый проект, изменения на %1.</source>
        <translation>New design, changes as of %1.</translation>
    </message>
    <message>
        <location filename="../app/design_recovery.cpp" line="236"/>
        <source>Проект %1, изменения на %2.</source>
        <translation>Design %1, changes as of %2.</translation>
    </message>
    <message>
        <location filename="../app/design_recovery.cpp" line="237"/>
        <source>Файл восстановления: %1</source>
        <translation>Recovery file: %1</translation>
    </message>
</context>
<context>
    <name>otcalc::DesignSheet</name>
    <message>
        <location filename="../report/design_sheet.cpp" line="56"/>
        <source>Выходной каскад и выходной трансформатор</source>
        <translation>Output stage and output transformer</translation>
    </message>
    <message>
        <location filename="../report/design_sheet.cpp" line="81"/>
        <source>I, половина A</source>
        <translation>I, half A</translation>
    </message>
    <message>
        <location filename="../report/design_sheet.cpp" line="83"/>
        <source>I, половина B</source>
        <translation>I, half B</translation>
    </message>
    <message>
        <location filename="../report/design_sheet.cpp" line="96"/>
        <source>анод A</source>
        <translation>anode A</translation>
    </message>
    <message>
        <location filename="../report/design_sheet.cpp" line="98"/>
        <source>экран A</source>
        <translation>screen A</translation>
    </message>
    <message>
        <location filename="../report/design_sheet.cpp" line="100"/>
        <source>средняя точка</source>
        <translation>center tap</translation>
    </message>
    <message>
        <location filename="../report/design_sheet.cpp" line="102"/>
        <source>экран B</source>
        <translation>screen B</translation>
    </message>
    <message>
        <location filename="../report/design_sheet.cpp" line="104"/>
        <source>анод B</source>
        <translation>anode B</translation>
    </message>
    <message>
        <location filename="../report/design_sheet.cpp" line="106"/>
        <source>общий</source>
        <translation>common</translation>
    </message>
    <message>
        <location filename="../report/design_sheet.cpp" line="108"/>
        <source>Rн1</source>
        <translation>RL1</translation>
    </message>
    <message>
        <location filename="../report/design_sheet.cpp" line="110"/>
        <source>Rн2</source>
        <translation>RL2</translation>
    </message>
    <message>
        <location filename="../report/design_sheet.cpp" line="119"/>
        <source>первичная (каждая половина)</source>
        <translation>primary (each half)</translation>
    </message>
    <message>
        <location filename="../report/design_sheet.cpp" line="121"/>
        <source>вторичная, часть 1 (W2a)</source>
        <translation>secondary, part 1 (W2a)</translation>
    </message>
    <message>
        <location filename="../report/design_sheet.cpp" line="123"/>
        <source>вторичная, часть 2 (W2b)</source>
        <translation>secondary, part 2 (W2b)</translation>
    </message>
    <message>
        <location filename="../report/design_sheet.cpp" line="132"/>
        <source>величина расчёта вне пределов реальной обмотки: %1</source>
        <translation>a design value is beyond a real winding: %1</translation>
    </message>
    <message>
        <location filename="../report/design_sheet.cpp" line="134"/>
        <source>выбор намотки вне допустимых пределов: %1</source>
        <translation>a winding choice is out of range: %1</translation>
    </message>
    <message>
        <location filename="../report/design_sheet.cpp" line="136"/>
        <source>отвод нельзя намотать: Rн2 меньше Rн1</source>
        <translation>the tap cannot be wound: RL2 is smaller than RL1</translation>
    </message>
    <message>
        <location filename="../report/design_sheet.cpp" line="138"/>
        <source>нет стандартного провода нужного диаметра: %1</source>
        <translation>no standard wire of the needed diameter: %1</translation>
    </message>
    <message>
        <location filename="../report/design_sheet.cpp" line="140"/>
        <source>в секции или отводе нет ни одного витка</source>
        <translation>a section or a tap has no turns</translation>
    </message>
    <message>
        <location filename="../report/design_sheet.cpp" line="142"/>
        <source>окно ниже двух щёчек каркаса</source>
        <translation>the window is lower than the two bobbin cheeks</translation>
    </message>
    <message>
        <location filename="../report/design_sheet.cpp" line="144"/>
        <source>провод не укладывается ни одним витком: %1</source>
        <translation>not a single turn of the wire fits: %1</translation>
    </message>
    <message>
        <location filename="../report/design_sheet.cpp" line="146"/>
        <source>потери перегрели бы катушку выше 250 °C</source>
        <translation>the losses would heat the coil above 250 °C</translation>
    </message>
    <message>
        <location filename="../report/design_sheet.cpp" line="163"/>
        <source>Исходные данные</source>
        <translation>Input data</translation>
    </message>
    <message>
        <location filename="../report/design_sheet.cpp" line="164"/>
        <location filename="../report/design_sheet.cpp" line="430"/>
        <source>мА</source>
        <translation>mA</translation>
    </message>
    <message>
        <location filename="../report/design_sheet.cpp" line="165"/>
        <source>мА / В</source>
        <translation>mA / V</translation>
    </message>
    <message>
        <location filename="../report/design_sheet.cpp" line="166"/>
        <location filename="../report/design_sheet.cpp" line="232"/>
        <source>В</source>
        <translation>V</translation>
    </message>
    <message>
        <location filename="../report/design_sheet.cpp" line="170"/>
        <source>Iam, пиковый ток анода в точке A</source>
        <translation>Iam, peak anode current at point A</translation>
    </message>
    <message>
        <location filename="../report/design_sheet.cpp" line="171"/>
        <source>Ua min, остаточное напряжение в точке A</source>
        <translation>Ua min, residual anode voltage at point A</translation>
    </message>
    <message>
        <location filename="../report/design_sheet.cpp" line="172"/>
        <source>Uao, напряжение анода в точке B</source>
        <translation>Uao, anode voltage at point B</translation>
    </message>
    <message>
        <location filename="../report/design_sheet.cpp" line="173"/>
        <source>Iao, ток покоя</source>
        <translation>Iao, quiescent current</translation>
    </message>
    <message>
        <location filename="../report/design_sheet.cpp" line="174"/>
        <source>I&apos;a, ток на кривой половинного смещения</source>
        <translation>I&apos;a, current on the half-bias curve</translation>
    </message>
    <message>
        <location filename="../report/design_sheet.cpp" line="175"/>
        <source>I1 / U1, первая точка для Ri</source>
        <translation>I1 / U1, first point for Ri</translation>
    </message>
    <message>
        <location filename="../report/design_sheet.cpp" line="177"/>
        <source>I2 / U2, вторая точка для Ri</source>
        <translation>I2 / U2, second point for Ri</translation>
    </message>
    <message>
        <location filename="../report/design_sheet.cpp" line="179"/>
        <source>Uэ, напряжение экранной сетки</source>
        <translation>Ug2, screen-grid voltage</translation>
    </message>
    <message>
        <location filename="../report/design_sheet.cpp" line="180"/>
        <source>Iэ1 / Iэ2, токи экранной сетки</source>
        <translation>Ig2₁ / Ig2₂, screen-grid currents</translation>
    </message>
    <message>
        <location filename="../report/design_sheet.cpp" line="182"/>
        <source>ламп в плече</source>
        <translation>valves per arm</translation>
    </message>
    <message>
        <location filename="../report/design_sheet.cpp" line="183"/>
        <source>Pa доп, допустимое рассеяние анода</source>
        <translation>Pa max, allowed anode dissipation</translation>
    </message>
    <message>
        <location filename="../report/design_sheet.cpp" line="183"/>
        <location filename="../report/design_sheet.cpp" line="198"/>
        <location filename="../report/design_sheet.cpp" line="386"/>
        <source>Вт</source>
        <translation>W</translation>
    </message>
    <message>
        <location filename="../report/design_sheet.cpp" line="184"/>
        <source>Fн, нижняя частота</source>
        <translation>Fn, lowest frequency</translation>
    </message>
    <message>
        <location filename="../report/design_sheet.cpp" line="184"/>
        <location filename="../report/design_sheet.cpp" line="460"/>
        <source>Гц</source>
        <translation>Hz</translation>
    </message>
    <message>
        <location filename="../report/design_sheet.cpp" line="185"/>
        <source>Db, допустимый спад на Fн</source>
        <translation>Mn, allowed gain drop at Fn</translation>
    </message>
    <message>
        <location filename="../report/design_sheet.cpp" line="185"/>
        <location filename="../report/design_sheet.cpp" line="426"/>
        <location filename="../report/design_sheet.cpp" line="457"/>
        <source>дБ</source>
        <translation>dB</translation>
    </message>
    <message>
        <location filename="../report/design_sheet.cpp" line="186"/>
        <source>Rн1, нагрузка на отводе</source>
        <translation>RL1, load at the tap</translation>
    </message>
    <message>
        <location filename="../report/design_sheet.cpp" line="186"/>
        <location filename="../report/design_sheet.cpp" line="187"/>
        <location filename="../report/design_sheet.cpp" line="199"/>
        <location filename="../report/design_sheet.cpp" line="216"/>
        <location filename="../report/design_sheet.cpp" line="385"/>
        <location filename="../report/design_sheet.cpp" line="458"/>
        <source>Ом</source>
        <translation>Ω</translation>
    </message>
    <message>
        <location filename="../report/design_sheet.cpp" line="187"/>
        <source>Rн2, нагрузка на всей вторичной</source>
        <translation>RL2, load across the whole secondary</translation>
    </message>
    <message>
        <location filename="../report/design_sheet.cpp" line="191"/>
        <source>Нагрузочная прямая проходит через точки A (Ua min, Iam) и B (Uao, 0); пунктир — гипербола допустимого рассеяния Ia·Ua = Pa доп.</source>
        <translation>The load line passes through the points A (Ua min, Iam) and B (Uao, 0); dashed — the hyperbola of the allowed dissipation Ia·Ua = Pa max.</translation>
    </message>
    <message>
        <location filename="../report/design_sheet.cpp" line="197"/>
        <source>Каскад</source>
        <translation>Stage</translation>
    </message>
    <message>
        <location filename="../report/design_sheet.cpp" line="203"/>
        <source>Pвых, выходная мощность</source>
        <translation>Pout, output power</translation>
    </message>
    <message>
        <location filename="../report/design_sheet.cpp" line="204"/>
        <source>Ra, нагрузка плеча</source>
        <translation>Ra, anode load of one arm</translation>
    </message>
    <message>
        <location filename="../report/design_sheet.cpp" line="205"/>
        <source>Ri, внутреннее сопротивление плеча</source>
        <translation>Ri, internal resistance of one arm</translation>
    </message>
    <message>
        <location filename="../report/design_sheet.cpp" line="206"/>
        <source>Rэг, сопротивление эквивалентного генератора</source>
        <translation>Req, resistance of the equivalent generator</translation>
    </message>
    <message>
        <location filename="../report/design_sheet.cpp" line="207"/>
        <source>Pрассеяния одной лампы</source>
        <translation>Pdiss of one valve</translation>
    </message>
    <message>
        <location filename="../report/design_sheet.cpp" line="208"/>
        <source>Pэ ср, рассеяние экранной сетки</source>
        <translation>Pg2, screen-grid dissipation</translation>
    </message>
    <message>
        <location filename="../report/design_sheet.cpp" line="209"/>
        <source>Кн, коэффициент нелинейных искажений</source>
        <translation>Kh, harmonic distortion</translation>
    </message>
    <message>
        <location filename="../report/design_sheet.cpp" line="210"/>
        <source>Pпотр, потребляемая мощность</source>
        <translation>Pcons, power drawn from the anode supply</translation>
    </message>
    <message>
        <location filename="../report/design_sheet.cpp" line="215"/>
        <source>Трансформатор</source>
        <translation>Transformer</translation>
    </message>
    <message>
        <location filename="../report/design_sheet.cpp" line="217"/>
        <source>Гс</source>
        <translation>G</translation>
    </message>
    <message>
        <location filename="../report/design_sheet.cpp" line="218"/>
        <location filename="../report/design_sheet.cpp" line="416"/>
        <source>см²</source>
        <translation>cm²</translation>
    </message>
    <message>
        <location filename="../report/design_sheet.cpp" line="219"/>
        <location filename="../report/design_sheet.cpp" line="387"/>
        <source>мм</source>
        <translation>mm</translation>
    </message>
    <message>
        <location filename="../report/design_sheet.cpp" line="223"/>
        <source>η, КПД трансформатора</source>
        <translation>η, efficiency of the transformer</translation>
    </message>
    <message>
        <location filename="../report/design_sheet.cpp" line="224"/>
        <source>Bm, допустимая индукция</source>
        <translation>Bm, allowed induction</translation>
    </message>
    <message>
        <location filename="../report/design_sheet.cpp" line="225"/>
        <source>Требуемое сечение сердечника</source>
        <translation>Required core cross-section</translation>
    </message>
    <message>
        <location filename="../report/design_sheet.cpp" line="226"/>
        <source>L1, индуктивность первичной обмотки</source>
        <translation>L1, inductance of the primary</translation>
    </message>
    <message>
        <location filename="../report/design_sheet.cpp" line="226"/>
        <location filename="../report/design_sheet.cpp" line="423"/>
        <location filename="../report/design_sheet.cpp" line="459"/>
        <source>Гн</source>
        <translation>H</translation>
    </message>
    <message>
        <location filename="../report/design_sheet.cpp" line="229"/>
        <source>r1, сопротивление первичной обмотки</source>
        <translation>r1, resistance of the primary</translation>
    </message>
    <message>
        <location filename="../report/design_sheet.cpp" line="230"/>
        <source>r2a, сопротивление цепи Rн1</source>
        <translation>r2a, resistance of the RL1 circuit</translation>
    </message>
    <message>
        <location filename="../report/design_sheet.cpp" line="231"/>
        <source>r2b, сопротивление цепи Rн2</source>
        <translation>r2b, resistance of the RL2 circuit</translation>
    </message>
    <message>
        <location filename="../report/design_sheet.cpp" line="232"/>
        <source>E1, ЭДС первичной обмотки</source>
        <translation>E1, EMF of the primary</translation>
    </message>
    <message>
        <location filename="../report/design_sheet.cpp" line="233"/>
        <source>W1/2, витков в половине первичной</source>
        <translation>W1/2, turns in half the primary</translation>
    </message>
    <message>
        <location filename="../report/design_sheet.cpp" line="234"/>
        <source>W2a, витков до отвода</source>
        <translation>W2a, turns up to the tap</translation>
    </message>
    <message>
        <location filename="../report/design_sheet.cpp" line="235"/>
        <source>W2b, витков от отвода</source>
        <translation>W2b, turns from the tap</translation>
    </message>
    <message>
        <location filename="../report/design_sheet.cpp" line="236"/>
        <source>D1, провод первичной</source>
        <translation>D1, wire of the primary</translation>
    </message>
    <message>
        <location filename="../report/design_sheet.cpp" line="237"/>
        <source>D2a, провод части 1</source>
        <translation>D2a, wire of part 1</translation>
    </message>
    <message>
        <location filename="../report/design_sheet.cpp" line="238"/>
        <source>D2b, провод части 2</source>
        <translation>D2b, wire of part 2</translation>
    </message>
    <message>
        <location filename="../report/design_sheet.cpp" line="239"/>
        <source>Индукция в выбранном сердечнике</source>
        <translation>Induction in the chosen core</translation>
    </message>
    <message>
        <location filename="../report/design_sheet.cpp" line="241"/>
        <source>Сердечник</source>
        <translation>Core</translation>
    </message>
    <message>
        <location filename="../report/design_sheet.cpp" line="242"/>
        <source>тип</source>
        <translation>type</translation>
    </message>
    <message>
        <location filename="../report/design_sheet.cpp" line="243"/>
        <source>сечение S</source>
        <translation>cross-section S</translation>
    </message>
    <message>
        <location filename="../report/design_sheet.cpp" line="244"/>
        <source>площадь окна</source>
        <translation>window area</translation>
    </message>
    <message>
        <location filename="../report/design_sheet.cpp" line="245"/>
        <source>средняя длина витка</source>
        <translation>mean turn length</translation>
    </message>
    <message>
        <location filename="../report/design_sheet.cpp" line="245"/>
        <location filename="../report/design_sheet.cpp" line="256"/>
        <source>см</source>
        <translation>cm</translation>
    </message>
    <message>
        <location filename="../report/design_sheet.cpp" line="246"/>
        <source>Кзап, коэффициент заполнения</source>
        <translation>Kfill, copper fill factor</translation>
    </message>
    <message>
        <location filename="../report/design_sheet.cpp" line="249"/>
        <source>окно b × h</source>
        <translation>window b × h</translation>
    </message>
    <message>
        <location filename="../report/design_sheet.cpp" line="254"/>
        <source>средняя линия магнитопровода</source>
        <translation>mean magnetic path length</translation>
    </message>
    <message>
        <location filename="../report/design_sheet.cpp" line="260"/>
        <source>сталь</source>
        <translation>steel</translation>
    </message>
    <message>
        <location filename="../report/design_sheet.cpp" line="267"/>
        <location filename="../report/design_sheet.cpp" line="273"/>
        <location filename="../report/design_sheet.cpp" line="281"/>
        <source>Намотка</source>
        <translation>Winding</translation>
    </message>
    <message>
        <location filename="../report/design_sheet.cpp" line="269"/>
        <source>Обмотки не рассчитаны: нажмите «Дальше» на экране трансформатора.</source>
        <translation>The windings are not calculated: press “Next” in the “Transformer Design” window.</translation>
    </message>
    <message>
        <location filename="../report/design_sheet.cpp" line="275"/>
        <source>Сердечник не выбран из таблицы и не найден в ней по S, площади окна и длине витка: намотка не рассчитана.</source>
        <translation>The core was not chosen from the table, nor found in it by S, window area and turn length: the winding is not calculated.</translation>
    </message>
    <message>
        <location filename="../report/design_sheet.cpp" line="282"/>
        <source>Намотку рассчитать нельзя: %1.</source>
        <translation>The winding cannot be calculated: %1.</translation>
    </message>
    <message>
        <location filename="../report/design_sheet.cpp" line="294"/>
        <source>Провод</source>
        <translation>Wire</translation>
    </message>
    <message>
        <location filename="../report/design_sheet.cpp" line="296"/>
        <location filename="../report/design_sheet.cpp" line="346"/>
        <source>обмотка</source>
        <translation>winding</translation>
    </message>
    <message>
        <location filename="../report/design_sheet.cpp" line="296"/>
        <source>расчётный, мм</source>
        <translation>computed, mm</translation>
    </message>
    <message>
        <location filename="../report/design_sheet.cpp" line="296"/>
        <source>провод, мм</source>
        <translation>wire, mm</translation>
    </message>
    <message>
        <location filename="../report/design_sheet.cpp" line="297"/>
        <source>в изоляции, мм</source>
        <translation>overall, mm</translation>
    </message>
    <message>
        <location filename="../report/design_sheet.cpp" line="297"/>
        <source>ток, А</source>
        <translation>current, A</translation>
    </message>
    <message>
        <location filename="../report/design_sheet.cpp" line="297"/>
        <source>А/мм²</source>
        <translation>A/mm²</translation>
    </message>
    <message>
        <location filename="../report/design_sheet.cpp" line="310"/>
        <source>Эмаль: %1 (IEC 60317-0-1). * — наибольший диаметр в изоляции взят по следующему размеру ряда R 20.</source>
        <translation>Enamel: %1 (IEC 60317-0-1). * — the largest overall diameter taken from the next size of the R 20 series.</translation>
    </message>
    <message>
        <location filename="../report/design_sheet.cpp" line="312"/>
        <source>класс 1</source>
        <translation>grade 1</translation>
    </message>
    <message>
        <location filename="../report/design_sheet.cpp" line="312"/>
        <source>класс 2</source>
        <translation>grade 2</translation>
    </message>
    <message>
        <location filename="../report/design_sheet.cpp" line="317"/>
        <source>Целые витки и отводы</source>
        <translation>Whole turns and taps</translation>
    </message>
    <message>
        <location filename="../report/design_sheet.cpp" line="322"/>
        <source>W1/2, витков в каждой половине первичной</source>
        <translation>W1/2, turns in each half of the primary</translation>
    </message>
    <message>
        <location filename="../report/design_sheet.cpp" line="323"/>
        <source>W1, вся первичная</source>
        <translation>W1, whole primary</translation>
    </message>
    <message>
        <location filename="../report/design_sheet.cpp" line="324"/>
        <source>W2a, от общего вывода до отвода Rн1</source>
        <translation>W2a, from the common lead to the RL1 tap</translation>
    </message>
    <message>
        <location filename="../report/design_sheet.cpp" line="325"/>
        <source>W2b, от отвода Rн1 до вывода Rн2</source>
        <translation>W2b, from the RL1 tap to the RL2 lead</translation>
    </message>
    <message>
        <location filename="../report/design_sheet.cpp" line="326"/>
        <source>W2, вся вторичная</source>
        <translation>W2, whole secondary</translation>
    </message>
    <message>
        <location filename="../report/design_sheet.cpp" line="327"/>
        <source>ошибка Ntrans1 / Ntrans2</source>
        <translation>error of Ntrans1 / Ntrans2</translation>
    </message>
    <message>
        <location filename="../report/design_sheet.cpp" line="332"/>
        <source>ошибка приведённой нагрузки Rн1 / Rн2</source>
        <translation>error of the reflected load RL1 / RL2</translation>
    </message>
    <message>
        <location filename="../report/design_sheet.cpp" line="338"/>
        <source>отвод экранной сетки от средней точки</source>
        <translation>screen-grid tap from the center tap</translation>
    </message>
    <message>
        <location filename="../report/design_sheet.cpp" line="339"/>
        <location filename="../report/design_sheet.cpp" line="346"/>
        <source>витков</source>
        <translation>turns</translation>
    </message>
    <message>
        <location filename="../report/design_sheet.cpp" line="340"/>
        <source>%1 % половины</source>
        <translation>%1 % of the half</translation>
    </message>
    <message>
        <location filename="../report/design_sheet.cpp" line="345"/>
        <source>Намотка по слоям</source>
        <translation>Winding layer by layer</translation>
    </message>
    <message>
        <location filename="../report/design_sheet.cpp" line="346"/>
        <source>секция</source>
        <translation>section</translation>
    </message>
    <message>
        <location filename="../report/design_sheet.cpp" line="346"/>
        <source>слой</source>
        <translation>layer</translation>
    </message>
    <message>
        <location filename="../report/design_sheet.cpp" line="347"/>
        <source>витки с … по</source>
        <translation>turns … to</translation>
    </message>
    <message>
        <location filename="../report/design_sheet.cpp" line="347"/>
        <source>выводы</source>
        <translation>taps</translation>
    </message>
    <message>
        <location filename="../report/design_sheet.cpp" line="347"/>
        <source>затем</source>
        <translation>then</translation>
    </message>
    <message>
        <location filename="../report/design_sheet.cpp" line="362"/>
        <source>межслойная %1 мм</source>
        <translation>interlayer %1 mm</translation>
    </message>
    <message>
        <location filename="../report/design_sheet.cpp" line="365"/>
        <source>межобмоточная %1 мм</source>
        <translation>interwinding %1 mm</translation>
    </message>
    <message>
        <location filename="../report/design_sheet.cpp" line="368"/>
        <source>наружная %1 мм</source>
        <translation>outer %1 mm</translation>
    </message>
    <message>
        <location filename="../report/design_sheet.cpp" line="377"/>
        <source>Счёт витков: половина A от анода A, половина B от средней точки, вторичная от общего вывода через отвод. Выводы — после витка с указанным номером.</source>
        <translation>Turns are counted: half A from anode A, half B from the center tap, the secondary from the common lead through the tap. A tap comes after the turn of the number given.</translation>
    </message>
    <message>
        <location filename="../report/design_sheet.cpp" line="383"/>
        <source>Сопротивления, потери, нагрев, размещение</source>
        <translation>Resistances, losses, heating, fit</translation>
    </message>
    <message>
        <location filename="../report/design_sheet.cpp" line="394"/>
        <location filename="../report/design_sheet.cpp" line="413"/>
        <source>в расчёте %1</source>
        <translation>in the design %1</translation>
    </message>
    <message>
        <location filename="../report/design_sheet.cpp" line="397"/>
        <source>первичная, при 20 °C / %1 °C</source>
        <translation>primary, at 20 °C / %1 °C</translation>
    </message>
    <message>
        <location filename="../report/design_sheet.cpp" line="398"/>
        <source>цепь Rн1, при 20 °C / %1 °C</source>
        <translation>RL1 circuit, at 20 °C / %1 °C</translation>
    </message>
    <message>
        <location filename="../report/design_sheet.cpp" line="399"/>
        <source>цепь Rн2, при 20 °C / %1 °C</source>
        <translation>RL2 circuit, at 20 °C / %1 °C</translation>
    </message>
    <message>
        <location filename="../report/design_sheet.cpp" line="401"/>
        <source>разница половин первичной</source>
        <translation>difference of the primary halves</translation>
    </message>
    <message>
        <location filename="../report/design_sheet.cpp" line="403"/>
        <source>потери в меди первичной</source>
        <translation>copper loss of the primary</translation>
    </message>
    <message>
        <location filename="../report/design_sheet.cpp" line="404"/>
        <source>потери в меди вторичной с Rн1 / Rн2</source>
        <translation>copper loss of the secondary with RL1 / RL2</translation>
    </message>
    <message>
        <location filename="../report/design_sheet.cpp" line="410"/>
        <source>потери в стали при %1 Тл и Fн</source>
        <translation>core loss at %1 T and Fn</translation>
    </message>
    <message>
        <location filename="../report/design_sheet.cpp" line="411"/>
        <source>КПД с Rн1 / Rн2</source>
        <translation>efficiency with RL1 / RL2</translation>
    </message>
    <message>
        <location filename="../report/design_sheet.cpp" line="416"/>
        <source>поверхность охлаждения</source>
        <translation>cooling surface</translation>
    </message>
    <message>
        <location filename="../report/design_sheet.cpp" line="417"/>
        <source>перегрев катушки</source>
        <translation>temperature rise of the coil</translation>
    </message>
    <message>
        <location filename="../report/design_sheet.cpp" line="418"/>
        <source>рабочая температура</source>
        <translation>working temperature</translation>
    </message>
    <message>
        <location filename="../report/design_sheet.cpp" line="420"/>
        <source>μe, нужная для L1 при этих витках</source>
        <translation>μe needed for L1 with these turns</translation>
    </message>
    <message>
        <location filename="../report/design_sheet.cpp" line="421"/>
        <source>у стали %1</source>
        <translation>the steel gives %1</translation>
    </message>
    <message>
        <location filename="../report/design_sheet.cpp" line="422"/>
        <source>индуктивность намотанной первичной</source>
        <translation>inductance of the wound primary</translation>
    </message>
    <message>
        <location filename="../report/design_sheet.cpp" line="423"/>
        <source>L1 достигнута</source>
        <translation>L1 reached</translation>
    </message>
    <message>
        <location filename="../report/design_sheet.cpp" line="423"/>
        <source>L1 не достигнута</source>
        <translation>L1 not reached</translation>
    </message>
    <message>
        <location filename="../report/design_sheet.cpp" line="425"/>
        <source>спад на Fн с этой индуктивностью</source>
        <translation>gain drop at Fn with this inductance</translation>
    </message>
    <message>
        <location filename="../report/design_sheet.cpp" line="426"/>
        <source>допустимо %1</source>
        <translation>allowed %1</translation>
    </message>
    <message>
        <location filename="../report/design_sheet.cpp" line="428"/>
        <source>ток намагничивания на Fн</source>
        <translation>magnetizing current at Fn</translation>
    </message>
    <message>
        <location filename="../report/design_sheet.cpp" line="434"/>
        <source>толщина катушки / место в окне</source>
        <translation>coil build-up / room in the window</translation>
    </message>
    <message>
        <location filename="../report/design_sheet.cpp" line="439"/>
        <source>итог</source>
        <translation>result</translation>
    </message>
    <message>
        <location filename="../report/design_sheet.cpp" line="439"/>
        <source>помещается</source>
        <translation>fits</translation>
    </message>
    <message>
        <location filename="../report/design_sheet.cpp" line="439"/>
        <source>не помещается</source>
        <translation>does not fit</translation>
    </message>
    <message>
        <location filename="../report/design_sheet.cpp" line="440"/>
        <source>запас %1 мм</source>
        <translation>margin %1 mm</translation>
    </message>
    <message>
        <location filename="../report/design_sheet.cpp" line="442"/>
        <source>заполнение окна медью</source>
        <translation>copper fill of the window</translation>
    </message>
    <message>
        <location filename="../report/design_sheet.cpp" line="443"/>
        <source>Кзап в расчёте %1</source>
        <translation>Kfill in the design %1</translation>
    </message>
    <message>
        <location filename="../report/design_sheet.cpp" line="449"/>
        <source>Частотная характеристика на низких частотах</source>
        <translation>Low-frequency response</translation>
    </message>
    <message>
        <location filename="../report/design_sheet.cpp" line="458"/>
        <source>Rэг</source>
        <translation>Req</translation>
    </message>
    <message>
        <location filename="../report/design_sheet.cpp" line="460"/>
        <source>−3 дБ</source>
        <translation>−3 dB</translation>
    </message>
    <message>
        <location filename="../report/design_sheet.cpp" line="461"/>
        <source>спад на Fн</source>
        <translation>gain drop at Fn</translation>
    </message>
    <message>
        <location filename="../report/design_sheet.cpp" line="463"/>
        <source>Спад 10·lg(1 + (4·Rэг / (2π·f·L1))²) дБ от Fн/10 до 10·Fн.</source>
        <translation>Drop 10·lg(1 + (4·Req / (2π·f·L1))²) dB from Fn/10 to 10·Fn.</translation>
    </message>
    <message>
        <location filename="../report/design_sheet.cpp" line="468"/>
        <source>Допущения</source>
        <translation>Assumptions</translation>
    </message>
    <message>
        <location filename="../report/design_sheet.cpp" line="471"/>
        <source>Класс B: каждая половина первичной несёт полуволны своего плеча, I1 = √(2·Pвых/(η·Raa)); ток покоя не учитывается.</source>
        <translation>Class B: each half of the primary carries the half-waves of its arm, I1 = √(2·Pout/(η·Raa)); the quiescent current is not counted.</translation>
    </message>
    <message>
        <location filename="../report/design_sheet.cpp" line="473"/>
        <source>Вторичная: W2a несёт √(Pвых/min(Rн1, Rн2)), W2b — √(Pвых/Rн2).</source>
        <translation>Secondary: W2a carries √(Pout/min(RL1, RL2)), W2b — √(Pout/RL2).</translation>
    </message>
    <message>
        <location filename="../report/design_sheet.cpp" line="474"/>
        <source>Медь: удельное сопротивление 1/58 Ом·мм²/м при 20 °C (IEC 60028).</source>
        <translation>Copper: resistivity 1/58 Ω·mm²/m at 20 °C (IEC 60028).</translation>
    </message>
    <message>
        <location filename="../report/design_sheet.cpp" line="478"/>
        <source>Каркас: щёчка %1 мм, гильза %2 мм; межслойная изоляция %3 мм, межобмоточная %4 мм; коэффициент разбухания %5.</source>
        <translation>Bobbin: cheek %1 mm, tube %2 mm; interlayer insulation %3 mm, interwinding %4 mm; build factor %5.</translation>
    </message>
    <message>
        <location filename="../report/design_sheet.cpp" line="482"/>
        <source>Коэффициент укладки %1, наружная обмотка %2 мм, зазор до сердечника %3 мм.</source>
        <translation>Laying factor %1, outer wrap %2 mm, clearance to the core %3 mm.</translation>
    </message>
    <message>
        <location filename="../report/design_sheet.cpp" line="485"/>
        <source>Рабочая температура задана: %1 °C.</source>
        <translation>Working temperature typed: %1 °C.</translation>
    </message>
    <message>
        <location filename="../report/design_sheet.cpp" line="486"/>
        <source>Рабочая температура из потерь при окружающей %1 °C.</source>
        <translation>Working temperature from the losses at an ambient %1 °C.</translation>
    </message>
    <message>
        <location filename="../report/design_sheet.cpp" line="488"/>
        <source>Сталь %1: %2 Вт/кг при 1 Тл и 50 Гц, потери ∝ B^%3·f^%4; μ при малой индукции %5; немагнитный зазор %6 мм.</source>
        <translation>Steel %1: %2 W/kg at 1 T and 50 Hz, loss ∝ B^%3·f^%4; μ at low induction %5; air gap %6 mm.</translation>
    </message>
    <message>
        <location filename="../report/design_sheet.cpp" line="494"/>
        <source>Перегрев по эмпирическому правилу ΔT = 450·(P/A)^%1 (P в Вт, A в см²).</source>
        <translation>Temperature rise by the empirical rule ΔT = 450·(P/A)^%1 (P in W, A in cm²).</translation>
    </message>
</context>
<context>
    <name>otcalc::DissipationNotice</name>
    <message>
        <location filename="../screens/stage/dissipation_notice.cpp" line="39"/>
        <source>Ошибка !</source>
        <translation>Error!</translation>
    </message>
    <message>
        <location filename="../screens/stage/dissipation_notice.cpp" line="43"/>
        <source>Мощность рассеяния на аноде Ра</source>
        <translation>Anode dissipation Pa</translation>
    </message>
    <message>
        <location filename="../screens/stage/dissipation_notice.cpp" line="47"/>
        <source>Превышает допустимую</source>
        <translation>Exceeds the allowed limit</translation>
    </message>
    <message>
        <location filename="../screens/stage/dissipation_notice.cpp" line="55"/>
        <source>Мощность рассеяния на аноде одной лампы, округлённая до десятых, и допустимая (anode dissipation of one valve and the allowed one, W)</source>
        <translation>Anode dissipation of one valve, rounded to tenths, and the allowed one, W</translation>
    </message>
    <message>
        <location filename="../screens/stage/dissipation_notice.cpp" line="57"/>
        <source>Сравнение</source>
        <translation>Comparison</translation>
    </message>
    <message>
        <location filename="../screens/stage/dissipation_notice.cpp" line="59"/>
        <source>Назад</source>
        <translation>Back</translation>
    </message>
    <message>
        <location filename="../screens/stage/dissipation_notice.cpp" line="60"/>
        <source>Дальше</source>
        <translation>Next</translation>
    </message>
    <message>
        <location filename="../screens/stage/dissipation_notice.cpp" line="79"/>
        <source>Pa = %1 Вт &gt; Paдоп = %2 Вт</source>
        <translation>Pa = %1 W &gt; Pa max = %2 W</translation>
    </message>
</context>
<context>
    <name>otcalc::FaultMessage</name>
    <message>
        <location filename="../screens/fault_message.cpp" line="52"/>
        <source>При расчёте размаха анодного напряжения Uao − Uaмин. Проверьте Uao и Uaмин.</source>
        <translation>While calculating the anode-voltage swing Uao − Ua min. Check Uao and Ua min.</translation>
    </message>
    <message>
        <location filename="../screens/fault_message.cpp" line="56"/>
        <source>При расчёте колебательной мощности Iam × (Uao − Uaмин). Проверьте Iam, Uao и Uaмин.</source>
        <translation>While calculating the anode AC power Iam × (Uao − Ua min). Check Iam, Uao and Ua min.</translation>
    </message>
    <message>
        <location filename="../screens/fault_message.cpp" line="60"/>
        <source>При расчёте постоянной составляющей анодного тока (2 × Iao + Iam) ÷ 4. Проверьте Iam и Iao.</source>
        <translation>While calculating the DC component of the anode current (2 × Iao + Iam) ÷ 4. Check Iam and Iao.</translation>
    </message>
    <message>
        <location filename="../screens/fault_message.cpp" line="65"/>
        <source>При переводе Iam в амперы. Проверьте Iam.</source>
        <translation>While converting Iam to amperes. Check Iam.</translation>
    </message>
    <message>
        <location filename="../screens/fault_message.cpp" line="68"/>
        <source>При расчёте Ra = (Uao − Uaмин) ÷ Iam. Проверьте Iam, Uao и Uaмин.</source>
        <translation>While calculating Ra = (Uao − Ua min) ÷ Iam. Check Iam, Uao and Ua min.</translation>
    </message>
    <message>
        <location filename="../screens/fault_message.cpp" line="71"/>
        <source>При расчёте Ra: Iam = 0. Проверьте Iam.</source>
        <translation>While calculating Ra: Iam = 0. Check Iam.</translation>
    </message>
    <message>
        <location filename="../screens/fault_message.cpp" line="74"/>
        <source>При расчёте Ra на плечо: количество ламп в плече = 0. Проверьте количество ламп в плече.</source>
        <translation>While calculating Ra per arm: valves per arm = 0. Check the number of valves per arm.</translation>
    </message>
    <message>
        <location filename="../screens/fault_message.cpp" line="79"/>
        <source>При расчёте Raa = 4 × Ra. Проверьте Iam, Uao и Uaмин.</source>
        <translation>While calculating Raa = 4 × Ra. Check Iam, Uao and Ua min.</translation>
    </message>
    <message>
        <location filename="../screens/fault_message.cpp" line="81"/>
        <source>При расчёте Raa на плечо: количество ламп в плече = 0. Проверьте количество ламп в плече.</source>
        <translation>While calculating Raa per arm: valves per arm = 0. Check the number of valves per arm.</translation>
    </message>
    <message>
        <location filename="../screens/fault_message.cpp" line="86"/>
        <source>При расчёте Ri = (U2 − U1) ÷ (I2 − I1). Проверьте I1, I2, U1 и U2.</source>
        <translation>While calculating Ri = (U2 − U1) ÷ (I2 − I1). Check I1, I2, U1 and U2.</translation>
    </message>
    <message>
        <location filename="../screens/fault_message.cpp" line="89"/>
        <source>При расчёте Ri: I2 − I1 = 0. Проверьте I1 и I2.</source>
        <translation>While calculating Ri: I2 − I1 = 0. Check I1 and I2.</translation>
    </message>
    <message>
        <location filename="../screens/fault_message.cpp" line="92"/>
        <source>При расчёте Ri: количество ламп в плече = 0. Проверьте количество ламп в плече.</source>
        <translation>While calculating Ri: valves per arm = 0. Check the number of valves per arm.</translation>
    </message>
    <message>
        <location filename="../screens/fault_message.cpp" line="96"/>
        <source>При расчёте Xi = (Uao − Uaмин) ÷ Uao. Проверьте Uao и Uaмин.</source>
        <translation>While calculating Xi = (Uao − Ua min) ÷ Uao. Check Uao and Ua min.</translation>
    </message>
    <message>
        <location filename="../screens/fault_message.cpp" line="99"/>
        <source>При расчёте Xi: Uao = 0. Проверьте Uao.</source>
        <translation>While calculating Xi: Uao = 0. Check Uao.</translation>
    </message>
    <message>
        <location filename="../screens/fault_message.cpp" line="102"/>
        <source>При расчёте среднего тока экранной сетки (2 × Iэ1 + Iэ2) ÷ 6. Проверьте Iэ1 и Iэ2.</source>
        <translation>While calculating the mean screen-grid current (2 × Ig2₁ + Ig2₂) ÷ 6. Check Ig2₁ and Ig2₂.</translation>
    </message>
    <message>
        <location filename="../screens/fault_message.cpp" line="106"/>
        <source>При расчёте Pэср. Проверьте Uэ, Iэ1 и Iэ2.</source>
        <translation>While calculating Pg2. Check Ug2, Ig2₁ and Ig2₂.</translation>
    </message>
    <message>
        <location filename="../screens/fault_message.cpp" line="109"/>
        <source>При расчёте Pa. Проверьте Iam, Uao и Uaмин.</source>
        <translation>While calculating Pa. Check Iam, Uao and Ua min.</translation>
    </message>
    <message>
        <location filename="../screens/fault_message.cpp" line="111"/>
        <source>При расчёте Pa: Ra = 0, так как Uao = Uaмин. Проверьте Uao и Uaмин.</source>
        <translation>While calculating Pa: Ra = 0 because Uao = Ua min. Check Uao and Ua min.</translation>
    </message>
    <message>
        <location filename="../screens/fault_message.cpp" line="117"/>
        <source>При расчёте Pвых = К.П.Д. × Pac. Проверьте К.П.Д. и Iam, Uao, Uaмин.</source>
        <translation>While calculating Pout = η × Pac. Check the efficiency and Iam, Uao, Ua min.</translation>
    </message>
    <message>
        <location filename="../screens/fault_message.cpp" line="121"/>
        <source>При расчёте Кн. Проверьте Iam и I&apos;a.</source>
        <translation>While calculating Kh. Check Iam and I&apos;a.</translation>
    </message>
    <message>
        <location filename="../screens/fault_message.cpp" line="123"/>
        <source>При расчёте Кн: Iam + I&apos;a = 0. Проверьте Iam и I&apos;a.</source>
        <translation>While calculating Kh: Iam + I&apos;a = 0. Check Iam and I&apos;a.</translation>
    </message>
    <message>
        <location filename="../screens/fault_message.cpp" line="126"/>
        <source>При расчёте среднего анодного тока плеча. Проверьте Iam.</source>
        <translation>While calculating the mean anode current of an arm. Check Iam.</translation>
    </message>
    <message>
        <location filename="../screens/fault_message.cpp" line="129"/>
        <source>При расчёте Pпотр. Проверьте Uao, Iam и количество ламп в плече.</source>
        <translation>While calculating Pcons. Check Uao, Iam and the number of valves per arm.</translation>
    </message>
    <message>
        <location filename="../screens/fault_message.cpp" line="133"/>
        <source>При расчёте Ntrans1 = √(Rн1 ÷ (К.П.Д. × Raa)). Проверьте сопротивление нагрузки 1 и К.П.Д.</source>
        <translation>While calculating Ntrans1 = √(RL1 ÷ (η × Raa)). Check load resistance 1 and the efficiency.</translation>
    </message>
    <message>
        <location filename="../screens/fault_message.cpp" line="137"/>
        <source>При расчёте Ntrans1: К.П.Д. = 0. Проверьте К.П.Д. (десятичный разделитель — точка).</source>
        <translation>While calculating Ntrans1: η = 0. Check the efficiency (the decimal separator is a point).</translation>
    </message>
    <message>
        <location filename="../screens/fault_message.cpp" line="142"/>
        <source>При расчёте Ntrans1: Raa = 0. Проверьте Uao и Uaмин.</source>
        <translation>While calculating Ntrans1: Raa = 0. Check Uao and Ua min.</translation>
    </message>
    <message>
        <location filename="../screens/fault_message.cpp" line="144"/>
        <source>При расчёте Ntrans2 = √(Rн2 ÷ (К.П.Д. × Raa)). Проверьте сопротивление нагрузки 2 и К.П.Д.</source>
        <translation>While calculating Ntrans2 = √(RL2 ÷ (η × Raa)). Check load resistance 2 and the efficiency.</translation>
    </message>
    <message>
        <location filename="../screens/fault_message.cpp" line="148"/>
        <source>При расчёте Ntrans2: К.П.Д. = 0. Проверьте К.П.Д. (десятичный разделитель — точка).</source>
        <translation>While calculating Ntrans2: η = 0. Check the efficiency (the decimal separator is a point).</translation>
    </message>
    <message>
        <location filename="../screens/fault_message.cpp" line="153"/>
        <source>При расчёте Ntrans2: Raa = 0. Проверьте Uao и Uaмин.</source>
        <translation>While calculating Ntrans2: Raa = 0. Check Uao and Ua min.</translation>
    </message>
    <message>
        <location filename="../screens/fault_message.cpp" line="155"/>
        <location filename="../screens/fault_message.cpp" line="159"/>
        <source>При расчёте сопротивления первичной обмотки. Проверьте К.П.Д.</source>
        <translation>While calculating the resistance of the primary. Check the efficiency.</translation>
    </message>
    <message>
        <location filename="../screens/fault_message.cpp" line="163"/>
        <source>При расчёте r2 до отвода. Проверьте К.П.Д. и сопротивление нагрузки 1.</source>
        <translation>While calculating r2 up to the tap. Check the efficiency and load resistance 1.</translation>
    </message>
    <message>
        <location filename="../screens/fault_message.cpp" line="166"/>
        <location filename="../screens/fault_message.cpp" line="173"/>
        <source>При расчёте r2: К.П.Д. = 0. Проверьте К.П.Д. (десятичный разделитель — точка).</source>
        <translation>While calculating r2: η = 0. Check the efficiency (the decimal separator is a point).</translation>
    </message>
    <message>
        <location filename="../screens/fault_message.cpp" line="170"/>
        <source>При расчёте r2 всей вторичной обмотки. Проверьте К.П.Д. и сопротивление нагрузки 2.</source>
        <translation>While calculating r2 of the whole secondary. Check the efficiency and load resistance 2.</translation>
    </message>
    <message>
        <location filename="../screens/fault_message.cpp" line="177"/>
        <source>При расчёте Rэг. Проверьте К.П.Д., I1, I2, U1 и U2.</source>
        <translation>While calculating Req. Check the efficiency, I1, I2, U1 and U2.</translation>
    </message>
    <message>
        <location filename="../screens/fault_message.cpp" line="179"/>
        <source>При расчёте Rэг: Ri + Ra = 0. Проверьте I1, I2, U1, U2, Uao и Uaмин.</source>
        <translation>While calculating Req: Ri + Ra = 0. Check I1, I2, U1, U2, Uao and Ua min.</translation>
    </message>
    <message>
        <location filename="../screens/fault_message.cpp" line="182"/>
        <source>При расчёте Мн. Проверьте снижение усиления на Fнижн.</source>
        <translation>While calculating Mn. Check the gain drop at Fn.</translation>
    </message>
    <message>
        <location filename="../screens/fault_message.cpp" line="185"/>
        <location filename="../screens/fault_message.cpp" line="193"/>
        <source>При расчёте L1. Проверьте Fнижн и снижение усиления на Fнижн.</source>
        <translation>While calculating L1. Check Fn and the gain drop at Fn.</translation>
    </message>
    <message>
        <location filename="../screens/fault_message.cpp" line="188"/>
        <source>При расчёте L1: снижение усиления на Fнижн меньше нуля. Проверьте снижение усиления на Fнижн.</source>
        <translation>While calculating L1: the gain drop at Fn is below zero. Check the gain drop at Fn.</translation>
    </message>
    <message>
        <location filename="../screens/fault_message.cpp" line="196"/>
        <source>При расчёте L1: Fнижн = 0. Проверьте Fнижн.</source>
        <translation>While calculating L1: Fn = 0. Check Fn.</translation>
    </message>
    <message>
        <location filename="../screens/fault_message.cpp" line="199"/>
        <source>При расчёте L1: снижение усиления на Fнижн = 0. Проверьте снижение усиления на Fнижн.</source>
        <translation>While calculating L1: the gain drop at Fn = 0. Check the gain drop at Fn.</translation>
    </message>
    <message>
        <location filename="../screens/fault_message.cpp" line="204"/>
        <source>При расчёте требуемого сечения сердечника. Проверьте Fнижн.</source>
        <translation>While calculating the required core cross-section. Check Fn.</translation>
    </message>
    <message>
        <location filename="../screens/fault_message.cpp" line="206"/>
        <source>При расчёте требуемого сечения сердечника: Fнижн = 0. Проверьте Fнижн.</source>
        <translation>While calculating the required core cross-section: Fn = 0. Check Fn.</translation>
    </message>
    <message>
        <location filename="../screens/fault_message.cpp" line="212"/>
        <source>При проверке сердечника. Проверьте сечение сердечника.</source>
        <translation>While checking the core. Check the core cross-section.</translation>
    </message>
    <message>
        <location filename="../screens/fault_message.cpp" line="214"/>
        <source>При проверке сердечника: сечение = 0. Проверьте сечение сердечника (десятичный разделитель — точка).</source>
        <translation>While checking the core: cross-section = 0. Check the core cross-section (the decimal separator is a point).</translation>
    </message>
    <message>
        <location filename="../screens/fault_message.cpp" line="219"/>
        <source>При проверке сердечника: Fнижн = 0. Проверьте Fнижн.</source>
        <translation>While checking the core: Fn = 0. Check Fn.</translation>
    </message>
    <message>
        <location filename="../screens/fault_message.cpp" line="222"/>
        <source>При проверке сердечника. Проверьте площадь окна, среднюю длину витка и Кзап.</source>
        <translation>While checking the core. Check the window area, the mean turn length and Kfill.</translation>
    </message>
    <message>
        <location filename="../screens/fault_message.cpp" line="225"/>
        <source>При проверке сердечника: площадь окна = 0. Проверьте площадь окна (десятичный разделитель — точка).</source>
        <translation>While checking the core: window area = 0. Check the window area (the decimal separator is a point).</translation>
    </message>
    <message>
        <location filename="../screens/fault_message.cpp" line="230"/>
        <source>При проверке сердечника: Кзап = 0. Проверьте Кзап (десятичный разделитель — точка).</source>
        <translation>While checking the core: Kfill = 0. Check Kfill (the decimal separator is a point).</translation>
    </message>
    <message>
        <location filename="../screens/fault_message.cpp" line="235"/>
        <source>При проверке сердечника: К.П.Д. = 1. Проверьте К.П.Д.</source>
        <translation>While checking the core: η = 1. Check the efficiency.</translation>
    </message>
    <message>
        <location filename="../screens/fault_message.cpp" line="237"/>
        <source>При расчёте индукции в сердечнике. Проверьте данные сердечника и число витков.</source>
        <translation>While calculating the induction in the core. Check the core data and the number of turns.</translation>
    </message>
    <message>
        <location filename="../screens/fault_message.cpp" line="240"/>
        <source>При расчёте индукции: сечение = 0. Проверьте сечение сердечника (десятичный разделитель — точка).</source>
        <translation>While calculating the induction: cross-section = 0. Check the core cross-section (the decimal separator is a point).</translation>
    </message>
    <message>
        <location filename="../screens/fault_message.cpp" line="246"/>
        <source>При расчёте индукции: число витков = 0. Проверьте число витков первичной обмотки.</source>
        <translation>While calculating the induction: turns = 0. Check the primary turns.</translation>
    </message>
    <message>
        <location filename="../screens/fault_message.cpp" line="250"/>
        <source>При расчёте E1. Проверьте сопротивление нагрузки 1 и К.П.Д.</source>
        <translation>While calculating E1. Check load resistance 1 and the efficiency.</translation>
    </message>
    <message>
        <location filename="../screens/fault_message.cpp" line="252"/>
        <source>При расчёте E1: сопротивление нагрузки 1 = 0. Проверьте сопротивление нагрузки 1.</source>
        <translation>While calculating E1: load resistance 1 = 0. Check load resistance 1.</translation>
    </message>
    <message>
        <location filename="../screens/fault_message.cpp" line="256"/>
        <source>При расчёте E1: Ntrans1 = 0. Проверьте сопротивление нагрузки 1.</source>
        <translation>While calculating E1: Ntrans1 = 0. Check load resistance 1.</translation>
    </message>
    <message>
        <location filename="../screens/fault_message.cpp" line="259"/>
        <source>При расчёте числа витков первичной обмотки. Проверьте Bm, сечение сердечника и число витков.</source>
        <translation>While calculating the primary turns. Check Bm, the core cross-section and the number of turns.</translation>
    </message>
    <message>
        <location filename="../screens/fault_message.cpp" line="263"/>
        <source>При расчёте числа витков: Bm = 0. Проверьте Bm (десятичный разделитель — точка).</source>
        <translation>While calculating the turns: Bm = 0. Check Bm (the decimal separator is a point).</translation>
    </message>
    <message>
        <location filename="../screens/fault_message.cpp" line="267"/>
        <source>При расчёте числа витков половины первичной обмотки. Проверьте Bm и сечение сердечника.</source>
        <translation>While calculating the turns of half the primary. Check Bm and the core cross-section.</translation>
    </message>
    <message>
        <location filename="../screens/fault_message.cpp" line="272"/>
        <location filename="../screens/fault_message.cpp" line="276"/>
        <location filename="../screens/fault_message.cpp" line="280"/>
        <source>При расчёте витков вторичной обмотки. Проверьте число витков первичной обмотки.</source>
        <translation>While calculating the secondary turns. Check the primary turns.</translation>
    </message>
    <message>
        <location filename="../screens/fault_message.cpp" line="284"/>
        <source>При расчёте диаметра провода первичной обмотки. Проверьте среднюю длину витка и число витков.</source>
        <translation>While calculating the wire diameter of the primary. Check the mean turn length and the number of turns.</translation>
    </message>
    <message>
        <location filename="../screens/fault_message.cpp" line="288"/>
        <source>При расчёте диаметра провода: r1 = 0. Проверьте К.П.Д.</source>
        <translation>While calculating the wire diameter: r1 = 0. Check the efficiency.</translation>
    </message>
    <message>
        <location filename="../screens/fault_message.cpp" line="290"/>
        <location filename="../screens/fault_message.cpp" line="298"/>
        <source>При расчёте диаметра провода вторичной обмотки. Проверьте среднюю длину витка и число витков.</source>
        <translation>While calculating the wire diameter of the secondary. Check the mean turn length and the number of turns.</translation>
    </message>
    <message>
        <location filename="../screens/fault_message.cpp" line="294"/>
        <source>При расчёте диаметра провода: r2 = 0. Проверьте К.П.Д. и сопротивление нагрузки 1.</source>
        <translation>While calculating the wire diameter: r2 = 0. Check the efficiency and load resistance 1.</translation>
    </message>
    <message>
        <location filename="../screens/fault_message.cpp" line="302"/>
        <source>При расчёте диаметра провода: r2 = 0. Проверьте К.П.Д. и сопротивление нагрузки 2.</source>
        <translation>While calculating the wire diameter: r2 = 0. Check the efficiency and load resistance 2.</translation>
    </message>
    <message>
        <location filename="../screens/fault_message.cpp" line="308"/>
        <source>При округлении результата: значение слишком велико. Проверьте введённые значения.</source>
        <translation>While rounding a result: the value is too large. Check the values entered.</translation>
    </message>
    <message>
        <location filename="../screens/fault_message.cpp" line="312"/>
        <source>При округлении диаметра провода: значение слишком велико. Проверьте среднюю длину витка и число витков.</source>
        <translation>While rounding the wire diameter: the value is too large. Check the mean turn length and the number of turns.</translation>
    </message>
    <message>
        <location filename="../screens/fault_message.cpp" line="318"/>
        <source>Количество ламп в плече должно быть от −32768 до 32767. Проверьте количество ламп в плече.</source>
        <translation>The number of valves per arm must be from −32768 to 32767. Check the number of valves per arm.</translation>
    </message>
    <message>
        <location filename="../screens/fault_message.cpp" line="325"/>
        <source>При расчёте тока в общем проводе 2 × IaDC для отчёта. Проверьте Iam и Iao.</source>
        <translation>While calculating the common-wire current 2 × IaDC for the report. Check Iam and Iao.</translation>
    </message>
    <message>
        <location filename="../screens/fault_message.cpp" line="329"/>
        <source>При расчёте сопротивления эквивалентного генератора 4 × Rэг для отчёта. Проверьте К.П.Д., I1, I2, U1 и U2.</source>
        <translation>While calculating the equivalent-generator resistance 4 × Req for the report. Check η, I1, I2, U1 and U2.</translation>
    </message>
    <message>
        <location filename="../screens/fault_message.cpp" line="353"/>
        <source>снижение усиления на Fнижн</source>
        <translation>gain drop at Fn</translation>
    </message>
    <message>
        <location filename="../screens/fault_message.cpp" line="355"/>
        <source>сопротивление нагрузки 1</source>
        <translation>load resistance 1</translation>
    </message>
    <message>
        <location filename="../screens/fault_message.cpp" line="357"/>
        <source>сопротивление нагрузки 2</source>
        <translation>load resistance 2</translation>
    </message>
    <message>
        <location filename="../screens/fault_message.cpp" line="359"/>
        <source>сечение сердечника</source>
        <translation>core cross-section</translation>
    </message>
    <message>
        <location filename="../screens/fault_message.cpp" line="361"/>
        <source>площадь окна</source>
        <translation>window area</translation>
    </message>
    <message>
        <location filename="../screens/fault_message.cpp" line="363"/>
        <source>средняя длина витка</source>
        <translation>mean turn length</translation>
    </message>
    <message>
        <location filename="../screens/fault_message.cpp" line="365"/>
        <source>число витков первичной обмотки</source>
        <translation>primary turns</translation>
    </message>
    <message>
        <location filename="../screens/fault_message.cpp" line="388"/>
        <source>Деление на ноль</source>
        <translation>Division by zero</translation>
    </message>
    <message>
        <location filename="../screens/fault_message.cpp" line="390"/>
        <source>Переполнение</source>
        <translation>Overflow</translation>
    </message>
    <message>
        <location filename="../screens/fault_message.cpp" line="394"/>
        <source>Недопустимая операция</source>
        <translation>Invalid operation</translation>
    </message>
    <message>
        <location filename="../screens/fault_message.cpp" line="418"/>
        <source>Не заполнены или равны нулю: %1.</source>
        <translation>Empty or zero: %1.</translation>
    </message>
    <message>
        <location filename="../screens/fault_message.cpp" line="432"/>
        <source>Ошибка вычисления</source>
        <translation>Calculation Error</translation>
    </message>
</context>
<context>
    <name>otcalc::FieldHelp</name>
    <message>
        <location filename="../screens/field_help.cpp" line="25"/>
        <source>Iam</source>
        <translation>Iam</translation>
    </message>
    <message>
        <location filename="../screens/field_help.cpp" line="26"/>
        <source>пиковый анодный ток одной лампы</source>
        <translation>peak anode current of one valve</translation>
    </message>
    <message>
        <location filename="../screens/field_help.cpp" line="27"/>
        <location filename="../screens/field_help.cpp" line="34"/>
        <location filename="../screens/field_help.cpp" line="40"/>
        <location filename="../screens/field_help.cpp" line="47"/>
        <location filename="../screens/field_help.cpp" line="53"/>
        <location filename="../screens/field_help.cpp" line="59"/>
        <location filename="../screens/field_help.cpp" line="65"/>
        <source>мА</source>
        <translation>mA</translation>
    </message>
    <message>
        <location filename="../screens/field_help.cpp" line="28"/>
        <source>peak anode current of one valve</source>
        <translation>peak anode current of one valve</translation>
    </message>
    <message>
        <location filename="../screens/field_help.cpp" line="29"/>
        <location filename="../screens/field_help.cpp" line="36"/>
        <location filename="../screens/field_help.cpp" line="42"/>
        <location filename="../screens/field_help.cpp" line="49"/>
        <location filename="../screens/field_help.cpp" line="55"/>
        <location filename="../screens/field_help.cpp" line="61"/>
        <location filename="../screens/field_help.cpp" line="67"/>
        <source>mA</source>
        <translation>mA</translation>
    </message>
    <message>
        <location filename="../screens/field_help.cpp" line="30"/>
        <source>Точка A, где нагрузочная прямая пересекает верхнюю характеристику: её ток.</source>
        <translation>Point A, where the load line crosses the top curve: its current.</translation>
    </message>
    <message>
        <location filename="../screens/field_help.cpp" line="32"/>
        <source>Iao</source>
        <translation>Iao</translation>
    </message>
    <message>
        <location filename="../screens/field_help.cpp" line="33"/>
        <source>анодный ток покоя одной лампы</source>
        <translation>quiescent anode current of one valve</translation>
    </message>
    <message>
        <location filename="../screens/field_help.cpp" line="35"/>
        <source>quiescent anode current of one valve</source>
        <translation>quiescent anode current of one valve</translation>
    </message>
    <message>
        <location filename="../screens/field_help.cpp" line="37"/>
        <source>Ток покоя при выбранном смещении (короткая стрелка Iao).</source>
        <translation>The quiescent current at the chosen bias (the short arrow Iao).</translation>
    </message>
    <message>
        <location filename="../screens/field_help.cpp" line="38"/>
        <source>I&apos;a</source>
        <translation>I&apos;a</translation>
    </message>
    <message>
        <location filename="../screens/field_help.cpp" line="39"/>
        <source>анодный ток при половине напряжения возбуждения</source>
        <translation>anode current at half the grid drive</translation>
    </message>
    <message>
        <location filename="../screens/field_help.cpp" line="41"/>
        <source>anode current at half the grid drive</source>
        <translation>anode current at half the grid drive</translation>
    </message>
    <message>
        <location filename="../screens/field_help.cpp" line="43"/>
        <source>Точка, где нагрузочная прямая пересекает характеристику половины смещения: её ток.</source>
        <translation>The point where the load line crosses the half-bias curve: its current.</translation>
    </message>
    <message>
        <location filename="../screens/field_help.cpp" line="45"/>
        <source>I1</source>
        <translation>I1</translation>
    </message>
    <message>
        <location filename="../screens/field_help.cpp" line="46"/>
        <source>анодный ток первой точки для внутреннего сопротивления</source>
        <translation>anode current of the first point for the internal resistance</translation>
    </message>
    <message>
        <location filename="../screens/field_help.cpp" line="48"/>
        <source>anode current of the first point for the internal resistance</source>
        <translation>anode current of the first point for the internal resistance</translation>
    </message>
    <message>
        <location filename="../screens/field_help.cpp" line="50"/>
        <source>Первая точка на характеристике половины смещения: её ток.</source>
        <translation>The first point on the half-bias curve: its current.</translation>
    </message>
    <message>
        <location filename="../screens/field_help.cpp" line="51"/>
        <source>I2</source>
        <translation>I2</translation>
    </message>
    <message>
        <location filename="../screens/field_help.cpp" line="52"/>
        <source>анодный ток второй точки для внутреннего сопротивления</source>
        <translation>anode current of the second point for the internal resistance</translation>
    </message>
    <message>
        <location filename="../screens/field_help.cpp" line="54"/>
        <source>anode current of the second point for the internal resistance</source>
        <translation>anode current of the second point for the internal resistance</translation>
    </message>
    <message>
        <location filename="../screens/field_help.cpp" line="56"/>
        <source>Вторая точка на характеристике половины смещения: её ток.</source>
        <translation>The second point on the half-bias curve: its current.</translation>
    </message>
    <message>
        <location filename="../screens/field_help.cpp" line="57"/>
        <source>Iэ2</source>
        <translation>Ig2₂</translation>
    </message>
    <message>
        <location filename="../screens/field_help.cpp" line="58"/>
        <source>ток экранной сетки, входит в среднее с весом 1</source>
        <translation>screen-grid current, weight 1 in the mean</translation>
    </message>
    <message>
        <location filename="../screens/field_help.cpp" line="60"/>
        <source>screen-grid current, weight 1 in the mean</source>
        <translation>screen-grid current, weight 1 in the mean</translation>
    </message>
    <message>
        <location filename="../screens/field_help.cpp" line="62"/>
        <location filename="../screens/field_help.cpp" line="68"/>
        <source>По характеристикам тока экранной сетки.</source>
        <translation>From the screen-grid current curves.</translation>
    </message>
    <message>
        <location filename="../screens/field_help.cpp" line="63"/>
        <source>Iэ1</source>
        <translation>Ig2₁</translation>
    </message>
    <message>
        <location filename="../screens/field_help.cpp" line="64"/>
        <source>ток экранной сетки, входит в среднее с весом 2</source>
        <translation>screen-grid current, weight 2 in the mean</translation>
    </message>
    <message>
        <location filename="../screens/field_help.cpp" line="66"/>
        <source>screen-grid current, weight 2 in the mean</source>
        <translation>screen-grid current, weight 2 in the mean</translation>
    </message>
    <message>
        <location filename="../screens/field_help.cpp" line="69"/>
        <source>Uao</source>
        <translation>Uao</translation>
    </message>
    <message>
        <location filename="../screens/field_help.cpp" line="70"/>
        <source>напряжение на аноде в точке покоя</source>
        <translation>quiescent anode voltage</translation>
    </message>
    <message>
        <location filename="../screens/field_help.cpp" line="71"/>
        <location filename="../screens/field_help.cpp" line="78"/>
        <location filename="../screens/field_help.cpp" line="84"/>
        <location filename="../screens/field_help.cpp" line="91"/>
        <location filename="../screens/field_help.cpp" line="98"/>
        <location filename="../screens/field_help.cpp" line="275"/>
        <source>В</source>
        <translation>V</translation>
    </message>
    <message>
        <location filename="../screens/field_help.cpp" line="72"/>
        <source>quiescent anode voltage</source>
        <translation>quiescent anode voltage</translation>
    </message>
    <message>
        <location filename="../screens/field_help.cpp" line="73"/>
        <location filename="../screens/field_help.cpp" line="80"/>
        <location filename="../screens/field_help.cpp" line="86"/>
        <location filename="../screens/field_help.cpp" line="93"/>
        <location filename="../screens/field_help.cpp" line="100"/>
        <location filename="../screens/field_help.cpp" line="277"/>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <location filename="../screens/field_help.cpp" line="74"/>
        <source>Точка B, где нагрузочная прямая пересекает ось напряжений.</source>
        <translation>Point B, where the load line crosses the voltage axis.</translation>
    </message>
    <message>
        <location filename="../screens/field_help.cpp" line="75"/>
        <source>Uaмин</source>
        <translation>Ua min</translation>
    </message>
    <message>
        <location filename="../screens/field_help.cpp" line="76"/>
        <source>наименьшее (остаточное) напряжение на аноде на пике возбуждения</source>
        <translation>minimum (residual) anode voltage at the peak of the drive</translation>
    </message>
    <message>
        <location filename="../screens/field_help.cpp" line="79"/>
        <source>minimum (residual) anode voltage at the peak of the drive</source>
        <translation>minimum (residual) anode voltage at the peak of the drive</translation>
    </message>
    <message>
        <location filename="../screens/field_help.cpp" line="81"/>
        <source>Точка A: её напряжение.</source>
        <translation>Point A: its voltage.</translation>
    </message>
    <message>
        <location filename="../screens/field_help.cpp" line="82"/>
        <source>U1</source>
        <translation>U1</translation>
    </message>
    <message>
        <location filename="../screens/field_help.cpp" line="83"/>
        <source>анодное напряжение первой точки для внутреннего сопротивления</source>
        <translation>anode voltage of the first point for the internal resistance</translation>
    </message>
    <message>
        <location filename="../screens/field_help.cpp" line="85"/>
        <source>anode voltage of the first point for the internal resistance</source>
        <translation>anode voltage of the first point for the internal resistance</translation>
    </message>
    <message>
        <location filename="../screens/field_help.cpp" line="87"/>
        <source>Первая точка на характеристике половины смещения: её напряжение.</source>
        <translation>The first point on the half-bias curve: its voltage.</translation>
    </message>
    <message>
        <location filename="../screens/field_help.cpp" line="89"/>
        <source>U2</source>
        <translation>U2</translation>
    </message>
    <message>
        <location filename="../screens/field_help.cpp" line="90"/>
        <source>анодное напряжение второй точки для внутреннего сопротивления</source>
        <translation>anode voltage of the second point for the internal resistance</translation>
    </message>
    <message>
        <location filename="../screens/field_help.cpp" line="92"/>
        <source>anode voltage of the second point for the internal resistance</source>
        <translation>anode voltage of the second point for the internal resistance</translation>
    </message>
    <message>
        <location filename="../screens/field_help.cpp" line="94"/>
        <source>Вторая точка на характеристике половины смещения: её напряжение.</source>
        <translation>The second point on the half-bias curve: its voltage.</translation>
    </message>
    <message>
        <location filename="../screens/field_help.cpp" line="96"/>
        <source>Uэ</source>
        <translation>Ug2</translation>
    </message>
    <message>
        <location filename="../screens/field_help.cpp" line="97"/>
        <source>напряжение на экранной сетке</source>
        <translation>screen-grid voltage</translation>
    </message>
    <message>
        <location filename="../screens/field_help.cpp" line="99"/>
        <source>screen-grid voltage</source>
        <translation>screen-grid voltage</translation>
    </message>
    <message>
        <location filename="../screens/field_help.cpp" line="101"/>
        <source>Из легенды характеристик.</source>
        <translation>From the legend of the curves.</translation>
    </message>
    <message>
        <location filename="../screens/field_help.cpp" line="102"/>
        <source>Nл</source>
        <translation>Nv</translation>
    </message>
    <message>
        <location filename="../screens/field_help.cpp" line="103"/>
        <source>количество ламп, включённых параллельно в одном плече</source>
        <translation>valves in parallel per arm</translation>
    </message>
    <message>
        <location filename="../screens/field_help.cpp" line="104"/>
        <source>шт.</source>
        <translation>pcs</translation>
    </message>
    <message>
        <location filename="../screens/field_help.cpp" line="105"/>
        <source>valves in parallel per arm</source>
        <translation>valves in parallel per arm</translation>
    </message>
    <message>
        <location filename="../screens/field_help.cpp" line="106"/>
        <source>pcs</source>
        <translation>pcs</translation>
    </message>
    <message>
        <location filename="../screens/field_help.cpp" line="107"/>
        <source>Целое число; дробное округляется до ближайшего целого, а ровно половина — к чётному: 2.5 → 2, 3.5 → 4.</source>
        <translation>A whole number; a fraction is rounded to the nearest whole number, an exact half to the even one: 2.5 → 2, 3.5 → 4.</translation>
    </message>
    <message>
        <location filename="../screens/field_help.cpp" line="110"/>
        <source>Paдоп</source>
        <translation>Pa max</translation>
    </message>
    <message>
        <location filename="../screens/field_help.cpp" line="111"/>
        <source>допустимая мощность рассеяния на аноде одной лампы</source>
        <translation>allowed anode dissipation of one valve</translation>
    </message>
    <message>
        <location filename="../screens/field_help.cpp" line="112"/>
        <location filename="../screens/field_help.cpp" line="144"/>
        <location filename="../screens/field_help.cpp" line="162"/>
        <location filename="../screens/field_help.cpp" line="170"/>
        <location filename="../screens/field_help.cpp" line="186"/>
        <source>Вт</source>
        <translation>W</translation>
    </message>
    <message>
        <location filename="../screens/field_help.cpp" line="113"/>
        <source>allowed anode dissipation of one valve</source>
        <translation>allowed anode dissipation of one valve</translation>
    </message>
    <message>
        <location filename="../screens/field_help.cpp" line="114"/>
        <location filename="../screens/field_help.cpp" line="146"/>
        <location filename="../screens/field_help.cpp" line="164"/>
        <location filename="../screens/field_help.cpp" line="171"/>
        <location filename="../screens/field_help.cpp" line="188"/>
        <source>W</source>
        <translation>W</translation>
    </message>
    <message>
        <location filename="../screens/field_help.cpp" line="115"/>
        <source>Из справочных данных лампы.</source>
        <translation>From the valve&apos;s data sheet.</translation>
    </message>
    <message>
        <location filename="../screens/field_help.cpp" line="116"/>
        <source>Fнижн</source>
        <translation>Fn</translation>
    </message>
    <message>
        <location filename="../screens/field_help.cpp" line="117"/>
        <source>нижняя граничная частота</source>
        <translation>lowest frequency to be passed</translation>
    </message>
    <message>
        <location filename="../screens/field_help.cpp" line="118"/>
        <source>Гц</source>
        <translation>Hz</translation>
    </message>
    <message>
        <location filename="../screens/field_help.cpp" line="119"/>
        <source>lowest frequency to be passed</source>
        <translation>lowest frequency to be passed</translation>
    </message>
    <message>
        <location filename="../screens/field_help.cpp" line="120"/>
        <source>Hz</source>
        <translation>Hz</translation>
    </message>
    <message>
        <location filename="../screens/field_help.cpp" line="121"/>
        <location filename="../screens/field_help.cpp" line="127"/>
        <source>Задаётся разработчиком.</source>
        <translation>Chosen by the designer.</translation>
    </message>
    <message>
        <location filename="../screens/field_help.cpp" line="122"/>
        <source>Мн</source>
        <translation>Mn</translation>
    </message>
    <message>
        <location filename="../screens/field_help.cpp" line="123"/>
        <source>допустимое снижение усиления на нижней частоте</source>
        <translation>allowed drop of gain at the lowest frequency</translation>
    </message>
    <message>
        <location filename="../screens/field_help.cpp" line="124"/>
        <source>дБ</source>
        <translation>dB</translation>
    </message>
    <message>
        <location filename="../screens/field_help.cpp" line="125"/>
        <source>allowed drop of gain at the lowest frequency</source>
        <translation>allowed drop of gain at the lowest frequency</translation>
    </message>
    <message>
        <location filename="../screens/field_help.cpp" line="126"/>
        <source>dB</source>
        <translation>dB</translation>
    </message>
    <message>
        <location filename="../screens/field_help.cpp" line="128"/>
        <source>Rн1</source>
        <translation>RL1</translation>
    </message>
    <message>
        <location filename="../screens/field_help.cpp" line="129"/>
        <source>сопротивление нагрузки на отводе вторичной обмотки</source>
        <translation>load resistance at the tap of the secondary</translation>
    </message>
    <message>
        <location filename="../screens/field_help.cpp" line="130"/>
        <location filename="../screens/field_help.cpp" line="136"/>
        <location filename="../screens/field_help.cpp" line="150"/>
        <location filename="../screens/field_help.cpp" line="156"/>
        <location filename="../screens/field_help.cpp" line="199"/>
        <location filename="../screens/field_help.cpp" line="205"/>
        <location filename="../screens/field_help.cpp" line="211"/>
        <location filename="../screens/field_help.cpp" line="218"/>
        <source>Ом</source>
        <translation>Ω</translation>
    </message>
    <message>
        <location filename="../screens/field_help.cpp" line="131"/>
        <source>load resistance of the first secondary tap</source>
        <translation>load resistance at the tap of the secondary</translation>
    </message>
    <message>
        <location filename="../screens/field_help.cpp" line="132"/>
        <location filename="../screens/field_help.cpp" line="138"/>
        <location filename="../screens/field_help.cpp" line="152"/>
        <location filename="../screens/field_help.cpp" line="158"/>
        <location filename="../screens/field_help.cpp" line="201"/>
        <location filename="../screens/field_help.cpp" line="207"/>
        <location filename="../screens/field_help.cpp" line="213"/>
        <location filename="../screens/field_help.cpp" line="220"/>
        <source>ohm</source>
        <translation>Ω</translation>
    </message>
    <message>
        <location filename="../screens/field_help.cpp" line="133"/>
        <location filename="../screens/field_help.cpp" line="139"/>
        <source>Сопротивление громкоговорителя.</source>
        <translation>The loudspeaker&apos;s impedance.</translation>
    </message>
    <message>
        <location filename="../screens/field_help.cpp" line="134"/>
        <source>Rн2</source>
        <translation>RL2</translation>
    </message>
    <message>
        <location filename="../screens/field_help.cpp" line="135"/>
        <source>сопротивление нагрузки на всей вторичной обмотке</source>
        <translation>load resistance across the whole secondary</translation>
    </message>
    <message>
        <location filename="../screens/field_help.cpp" line="137"/>
        <source>load resistance of the whole secondary</source>
        <translation>load resistance across the whole secondary</translation>
    </message>
    <message>
        <location filename="../screens/field_help.cpp" line="142"/>
        <source>Pa</source>
        <translation>Pa</translation>
    </message>
    <message>
        <location filename="../screens/field_help.cpp" line="143"/>
        <source>мощность рассеяния на аноде одной лампы</source>
        <translation>anode dissipation of one valve</translation>
    </message>
    <message>
        <location filename="../screens/field_help.cpp" line="145"/>
        <source>anode dissipation of one valve</source>
        <translation>anode dissipation of one valve</translation>
    </message>
    <message>
        <location filename="../screens/field_help.cpp" line="147"/>
        <source>Рассчитывается по Iam, Uao и Uaмин; сравнивается с Paдоп.</source>
        <translation>Calculated from Iam, Uao and Ua min; compared with Pa max.</translation>
    </message>
    <message>
        <location filename="../screens/field_help.cpp" line="148"/>
        <source>Ra</source>
        <translation>Ra</translation>
    </message>
    <message>
        <location filename="../screens/field_help.cpp" line="149"/>
        <source>сопротивление анодной нагрузки плеча</source>
        <translation>anode load of one arm</translation>
    </message>
    <message>
        <location filename="../screens/field_help.cpp" line="151"/>
        <source>anode load of one arm</source>
        <translation>anode load of one arm</translation>
    </message>
    <message>
        <location filename="../screens/field_help.cpp" line="153"/>
        <source>(Uao − Uaмин) ÷ Iam, на плечо.</source>
        <translation>(Uao − Ua min) ÷ Iam, per arm.</translation>
    </message>
    <message>
        <location filename="../screens/field_help.cpp" line="154"/>
        <source>Ri</source>
        <translation>Ri</translation>
    </message>
    <message>
        <location filename="../screens/field_help.cpp" line="155"/>
        <source>внутреннее сопротивление плеча</source>
        <translation>internal resistance of one arm</translation>
    </message>
    <message>
        <location filename="../screens/field_help.cpp" line="157"/>
        <source>internal resistance of one arm</source>
        <translation>internal resistance of one arm</translation>
    </message>
    <message>
        <location filename="../screens/field_help.cpp" line="159"/>
        <source>(U2 − U1) ÷ (I2 − I1), делённое на число ламп в плече.</source>
        <translation>(U2 − U1) ÷ (I2 − I1), divided by the number of valves per arm.</translation>
    </message>
    <message>
        <location filename="../screens/field_help.cpp" line="160"/>
        <source>Pэср</source>
        <translation>Pg2</translation>
    </message>
    <message>
        <location filename="../screens/field_help.cpp" line="161"/>
        <source>средняя мощность рассеяния на экранной сетке</source>
        <translation>mean screen-grid dissipation</translation>
    </message>
    <message>
        <location filename="../screens/field_help.cpp" line="163"/>
        <source>mean screen-grid dissipation</source>
        <translation>mean screen-grid dissipation</translation>
    </message>
    <message>
        <location filename="../screens/field_help.cpp" line="165"/>
        <source>Uэ × (2 × Iэ1 + Iэ2) ÷ 6.</source>
        <translation>Ug2 × (2 × Ig2₁ + Ig2₂) ÷ 6.</translation>
    </message>
    <message>
        <location filename="../screens/field_help.cpp" line="168"/>
        <source>Pвых</source>
        <translation>Pout</translation>
    </message>
    <message>
        <location filename="../screens/field_help.cpp" line="169"/>
        <source>выходная мощность</source>
        <translation>output power</translation>
    </message>
    <message>
        <location filename="../screens/field_help.cpp" line="170"/>
        <source>output power</source>
        <translation>output power</translation>
    </message>
    <message>
        <location filename="../screens/field_help.cpp" line="172"/>
        <source>К.П.Д. × колебательная мощность.</source>
        <translation>η × anode AC power.</translation>
    </message>
    <message>
        <location filename="../screens/field_help.cpp" line="173"/>
        <source>К.П.Д.</source>
        <translation>η</translation>
    </message>
    <message>
        <location filename="../screens/field_help.cpp" line="174"/>
        <source>коэффициент полезного действия выходного трансформатора</source>
        <translation>efficiency of the output transformer</translation>
    </message>
    <message>
        <location filename="../screens/field_help.cpp" line="175"/>
        <source>efficiency of the output transformer</source>
        <translation>efficiency of the output transformer</translation>
    </message>
    <message>
        <location filename="../screens/field_help.cpp" line="176"/>
        <location filename="../screens/field_help.cpp" line="239"/>
        <source>Из таблицы по мощности; можно исправить и нажать «Пересчитать». Десятичный разделитель — точка.</source>
        <translation>From the table by power; you can change it and press “Recalculate”. The decimal separator is a point.</translation>
    </message>
    <message>
        <location filename="../screens/field_help.cpp" line="179"/>
        <source>Кн</source>
        <translation>Kh</translation>
    </message>
    <message>
        <location filename="../screens/field_help.cpp" line="180"/>
        <source>коэффициент нелинейных искажений</source>
        <translation>harmonic distortion</translation>
    </message>
    <message>
        <location filename="../screens/field_help.cpp" line="181"/>
        <location filename="../screens/field_help.cpp" line="183"/>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <location filename="../screens/field_help.cpp" line="182"/>
        <source>harmonic distortion</source>
        <translation>harmonic distortion</translation>
    </message>
    <message>
        <location filename="../screens/field_help.cpp" line="183"/>
        <source>По Iam и I&apos;a.</source>
        <translation>From Iam and I&apos;a.</translation>
    </message>
    <message>
        <location filename="../screens/field_help.cpp" line="184"/>
        <source>Pпотр</source>
        <translation>Pcons</translation>
    </message>
    <message>
        <location filename="../screens/field_help.cpp" line="185"/>
        <source>мощность, потребляемая каскадом от анодного источника</source>
        <translation>anode supply power of the whole stage</translation>
    </message>
    <message>
        <location filename="../screens/field_help.cpp" line="187"/>
        <source>anode supply power of the whole stage</source>
        <translation>anode supply power of the whole stage</translation>
    </message>
    <message>
        <location filename="../screens/field_help.cpp" line="188"/>
        <source>По Uao и Iam.</source>
        <translation>From Uao and Iam.</translation>
    </message>
    <message>
        <location filename="../screens/field_help.cpp" line="189"/>
        <source>Ntrans1</source>
        <translation>Ntrans1</translation>
    </message>
    <message>
        <location filename="../screens/field_help.cpp" line="190"/>
        <source>коэффициент трансформации для нагрузки Rн1</source>
        <translation>transformation ratio for the load RL1</translation>
    </message>
    <message>
        <location filename="../screens/field_help.cpp" line="191"/>
        <source>transformation ratio for the load Rn1</source>
        <translation>transformation ratio for the load RL1</translation>
    </message>
    <message>
        <location filename="../screens/field_help.cpp" line="192"/>
        <source>√(Rн1 ÷ (К.П.Д. × Raa)).</source>
        <translation>√(RL1 ÷ (η × Raa)).</translation>
    </message>
    <message>
        <location filename="../screens/field_help.cpp" line="193"/>
        <source>Ntrans2</source>
        <translation>Ntrans2</translation>
    </message>
    <message>
        <location filename="../screens/field_help.cpp" line="194"/>
        <source>коэффициент трансформации для нагрузки Rн2</source>
        <translation>transformation ratio for the load RL2</translation>
    </message>
    <message>
        <location filename="../screens/field_help.cpp" line="195"/>
        <source>transformation ratio for the load Rn2</source>
        <translation>transformation ratio for the load RL2</translation>
    </message>
    <message>
        <location filename="../screens/field_help.cpp" line="196"/>
        <source>√(Rн2 ÷ (К.П.Д. × Raa)).</source>
        <translation>√(RL2 ÷ (η × Raa)).</translation>
    </message>
    <message>
        <location filename="../screens/field_help.cpp" line="197"/>
        <source>r1</source>
        <translation>r1</translation>
    </message>
    <message>
        <location filename="../screens/field_help.cpp" line="198"/>
        <source>сопротивление всей первичной обмотки</source>
        <translation>resistance of the whole primary</translation>
    </message>
    <message>
        <location filename="../screens/field_help.cpp" line="200"/>
        <source>resistance of the whole primary</source>
        <translation>resistance of the whole primary</translation>
    </message>
    <message>
        <location filename="../screens/field_help.cpp" line="202"/>
        <source>По К.П.Д. и Ra.</source>
        <translation>From η and Ra.</translation>
    </message>
    <message>
        <location filename="../screens/field_help.cpp" line="203"/>
        <location filename="../screens/field_help.cpp" line="209"/>
        <source>r2</source>
        <translation>r2</translation>
    </message>
    <message>
        <location filename="../screens/field_help.cpp" line="204"/>
        <source>сопротивление вторичной обмотки до отвода Rн1</source>
        <translation>resistance of the secondary up to the RL1 tap</translation>
    </message>
    <message>
        <location filename="../screens/field_help.cpp" line="206"/>
        <source>resistance of the secondary up to the Rn1 tap</source>
        <translation>resistance of the secondary up to the RL1 tap</translation>
    </message>
    <message>
        <location filename="../screens/field_help.cpp" line="208"/>
        <source>По К.П.Д. и Rн1.</source>
        <translation>From η and RL1.</translation>
    </message>
    <message>
        <location filename="../screens/field_help.cpp" line="210"/>
        <source>сопротивление всей вторичной обмотки</source>
        <translation>resistance of the whole secondary</translation>
    </message>
    <message>
        <location filename="../screens/field_help.cpp" line="212"/>
        <source>resistance of the whole secondary</source>
        <translation>resistance of the whole secondary</translation>
    </message>
    <message>
        <location filename="../screens/field_help.cpp" line="214"/>
        <source>По К.П.Д. и Rн2.</source>
        <translation>From η and RL2.</translation>
    </message>
    <message>
        <location filename="../screens/field_help.cpp" line="215"/>
        <source>Rэг</source>
        <translation>Req</translation>
    </message>
    <message>
        <location filename="../screens/field_help.cpp" line="216"/>
        <source>сопротивление эквивалентного генератора со стороны первичной обмотки</source>
        <translation>resistance of the equivalent generator seen by the primary</translation>
    </message>
    <message>
        <location filename="../screens/field_help.cpp" line="219"/>
        <source>resistance of the equivalent generator seen by the primary</source>
        <translation>resistance of the equivalent generator seen by the primary</translation>
    </message>
    <message>
        <location filename="../screens/field_help.cpp" line="221"/>
        <source>По Ri, Ra и сопротивлению половины первичной обмотки.</source>
        <translation>From Ri, Ra and the resistance of half the primary.</translation>
    </message>
    <message>
        <location filename="../screens/field_help.cpp" line="222"/>
        <source>L1</source>
        <translation>L1</translation>
    </message>
    <message>
        <location filename="../screens/field_help.cpp" line="223"/>
        <source>требуемая индуктивность первичной обмотки</source>
        <translation>required inductance of the primary</translation>
    </message>
    <message>
        <location filename="../screens/field_help.cpp" line="224"/>
        <source>Гн</source>
        <translation>H</translation>
    </message>
    <message>
        <location filename="../screens/field_help.cpp" line="225"/>
        <source>required inductance of the primary</source>
        <translation>required inductance of the primary</translation>
    </message>
    <message>
        <location filename="../screens/field_help.cpp" line="226"/>
        <source>H</source>
        <translation>H</translation>
    </message>
    <message>
        <location filename="../screens/field_help.cpp" line="227"/>
        <source>По Rэг, Fнижн и допустимому снижению усиления.</source>
        <translation>From Req, Fn and the allowed gain drop.</translation>
    </message>
    <message>
        <location filename="../screens/field_help.cpp" line="228"/>
        <source>Sтреб</source>
        <translation>Sreq</translation>
    </message>
    <message>
        <location filename="../screens/field_help.cpp" line="229"/>
        <source>требуемое сечение сердечника</source>
        <translation>required core cross-section</translation>
    </message>
    <message>
        <location filename="../screens/field_help.cpp" line="230"/>
        <location filename="../screens/field_help.cpp" line="246"/>
        <location filename="../screens/field_help.cpp" line="254"/>
        <source>см²</source>
        <translation>cm²</translation>
    </message>
    <message>
        <location filename="../screens/field_help.cpp" line="231"/>
        <source>required core cross-section</source>
        <translation>required core cross-section</translation>
    </message>
    <message>
        <location filename="../screens/field_help.cpp" line="232"/>
        <location filename="../screens/field_help.cpp" line="248"/>
        <location filename="../screens/field_help.cpp" line="256"/>
        <source>cm²</source>
        <translation>cm²</translation>
    </message>
    <message>
        <location filename="../screens/field_help.cpp" line="233"/>
        <source>По Pвых и Fнижн.</source>
        <translation>From Pout and Fn.</translation>
    </message>
    <message>
        <location filename="../screens/field_help.cpp" line="234"/>
        <source>Bm</source>
        <translation>Bm</translation>
    </message>
    <message>
        <location filename="../screens/field_help.cpp" line="235"/>
        <source>допустимая индукция в сердечнике</source>
        <translation>allowed induction in the core</translation>
    </message>
    <message>
        <location filename="../screens/field_help.cpp" line="236"/>
        <location filename="../screens/field_help.cpp" line="281"/>
        <source>Гс</source>
        <translation>G</translation>
    </message>
    <message>
        <location filename="../screens/field_help.cpp" line="237"/>
        <source>allowed induction in the core</source>
        <translation>allowed induction in the core</translation>
    </message>
    <message>
        <location filename="../screens/field_help.cpp" line="238"/>
        <location filename="../screens/field_help.cpp" line="283"/>
        <source>Gs</source>
        <translation>G</translation>
    </message>
    <message>
        <location filename="../screens/field_help.cpp" line="244"/>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <location filename="../screens/field_help.cpp" line="245"/>
        <source>сечение выбранного сердечника с учётом заполнения сталью</source>
        <translation>cross-section of the chosen core, steel fill included</translation>
    </message>
    <message>
        <location filename="../screens/field_help.cpp" line="247"/>
        <source>cross-section of the chosen core, steel fill included</source>
        <translation>cross-section of the chosen core, steel fill included</translation>
    </message>
    <message>
        <location filename="../screens/field_help.cpp" line="249"/>
        <source>Из таблицы сердечников: «Активная площадь сечения». Десятичный разделитель — точка.</source>
        <translation>From the core table: “Active cross-section”. The decimal separator is a point.</translation>
    </message>
    <message>
        <location filename="../screens/field_help.cpp" line="252"/>
        <source>Sок</source>
        <translation>Sw</translation>
    </message>
    <message>
        <location filename="../screens/field_help.cpp" line="253"/>
        <source>площадь окна выбранного сердечника</source>
        <translation>window area of the chosen core</translation>
    </message>
    <message>
        <location filename="../screens/field_help.cpp" line="255"/>
        <source>window area of the chosen core</source>
        <translation>window area of the chosen core</translation>
    </message>
    <message>
        <location filename="../screens/field_help.cpp" line="257"/>
        <source>Из таблицы сердечников: «Площадь окна». Десятичный разделитель — точка.</source>
        <translation>From the core table: “Window area”. The decimal separator is a point.</translation>
    </message>
    <message>
        <location filename="../screens/field_help.cpp" line="259"/>
        <source>Lв</source>
        <translation>Lw</translation>
    </message>
    <message>
        <location filename="../screens/field_help.cpp" line="260"/>
        <source>средняя длина одного витка</source>
        <translation>mean length of one turn</translation>
    </message>
    <message>
        <location filename="../screens/field_help.cpp" line="261"/>
        <source>см</source>
        <translation>cm</translation>
    </message>
    <message>
        <location filename="../screens/field_help.cpp" line="262"/>
        <source>mean length of one turn</source>
        <translation>mean length of one turn</translation>
    </message>
    <message>
        <location filename="../screens/field_help.cpp" line="263"/>
        <source>cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <location filename="../screens/field_help.cpp" line="264"/>
        <source>Из таблицы сердечников: «Средняя длина витка обмоток». Десятичный разделитель — точка.</source>
        <translation>From the core table: “Mean turn length”. The decimal separator is a point.</translation>
    </message>
    <message>
        <location filename="../screens/field_help.cpp" line="267"/>
        <source>Кзап</source>
        <translation>Kfill</translation>
    </message>
    <message>
        <location filename="../screens/field_help.cpp" line="268"/>
        <source>коэффициент заполнения окна медью</source>
        <translation>copper fill factor of the window</translation>
    </message>
    <message>
        <location filename="../screens/field_help.cpp" line="269"/>
        <source>fill factor of the window with copper</source>
        <translation>copper fill factor of the window</translation>
    </message>
    <message>
        <location filename="../screens/field_help.cpp" line="270"/>
        <source>Обычно 0.25–0.35.</source>
        <translation>Usually 0.25–0.35.</translation>
    </message>
    <message>
        <location filename="../screens/field_help.cpp" line="273"/>
        <source>E1</source>
        <translation>E1</translation>
    </message>
    <message>
        <location filename="../screens/field_help.cpp" line="274"/>
        <source>ЭДС всей первичной обмотки</source>
        <translation>EMF of the whole primary</translation>
    </message>
    <message>
        <location filename="../screens/field_help.cpp" line="276"/>
        <source>EMF of the whole primary</source>
        <translation>EMF of the whole primary</translation>
    </message>
    <message>
        <location filename="../screens/field_help.cpp" line="278"/>
        <source>По Rн1, Pвых, Ntrans1 и r2.</source>
        <translation>From RL1, Pout, Ntrans1 and r2.</translation>
    </message>
    <message>
        <location filename="../screens/field_help.cpp" line="279"/>
        <source>Bсерд</source>
        <translation>Bcore</translation>
    </message>
    <message>
        <location filename="../screens/field_help.cpp" line="280"/>
        <source>индукция в выбранном сердечнике</source>
        <translation>induction in the chosen core</translation>
    </message>
    <message>
        <location filename="../screens/field_help.cpp" line="282"/>
        <source>induction in the chosen core</source>
        <translation>induction in the chosen core</translation>
    </message>
    <message>
        <location filename="../screens/field_help.cpp" line="284"/>
        <source>По данным сердечника и числу витков; не должна превышать Bm.</source>
        <translation>From the core data and the turns; must not exceed Bm.</translation>
    </message>
    <message>
        <location filename="../screens/field_help.cpp" line="285"/>
        <source>W1/2</source>
        <translation>W1/2</translation>
    </message>
    <message>
        <location filename="../screens/field_help.cpp" line="286"/>
        <source>число витков каждой половины первичной обмотки</source>
        <translation>turns of each half of the primary</translation>
    </message>
    <message>
        <location filename="../screens/field_help.cpp" line="287"/>
        <location filename="../screens/field_help.cpp" line="294"/>
        <location filename="../screens/field_help.cpp" line="300"/>
        <source>витков</source>
        <translation>turns</translation>
    </message>
    <message>
        <location filename="../screens/field_help.cpp" line="288"/>
        <source>turns of each half of the primary</source>
        <translation>turns of each half of the primary</translation>
    </message>
    <message>
        <location filename="../screens/field_help.cpp" line="289"/>
        <location filename="../screens/field_help.cpp" line="296"/>
        <location filename="../screens/field_help.cpp" line="302"/>
        <source>turns</source>
        <translation>turns</translation>
    </message>
    <message>
        <location filename="../screens/field_help.cpp" line="290"/>
        <source>Рассчитывается кнопкой «Дальше»; можно исправить и нажать нижнюю «Пересчитать».</source>
        <translation>Calculated by “Next”; you can change it and press the lower “Recalculate”.</translation>
    </message>
    <message>
        <location filename="../screens/field_help.cpp" line="292"/>
        <source>W2a</source>
        <translation>W2a</translation>
    </message>
    <message>
        <location filename="../screens/field_help.cpp" line="293"/>
        <source>число витков вторичной обмотки до отвода Rн1</source>
        <translation>turns of the secondary up to the RL1 tap</translation>
    </message>
    <message>
        <location filename="../screens/field_help.cpp" line="295"/>
        <source>turns of the secondary up to the Rn1 tap</source>
        <translation>turns of the secondary up to the RL1 tap</translation>
    </message>
    <message>
        <location filename="../screens/field_help.cpp" line="297"/>
        <source>Ntrans1 × число витков первичной обмотки.</source>
        <translation>Ntrans1 × primary turns.</translation>
    </message>
    <message>
        <location filename="../screens/field_help.cpp" line="298"/>
        <source>W2b</source>
        <translation>W2b</translation>
    </message>
    <message>
        <location filename="../screens/field_help.cpp" line="299"/>
        <source>число витков второй части вторичной обмотки</source>
        <translation>turns of the second part of the secondary</translation>
    </message>
    <message>
        <location filename="../screens/field_help.cpp" line="301"/>
        <source>turns of the second part of the secondary</source>
        <translation>turns of the second part of the secondary</translation>
    </message>
    <message>
        <location filename="../screens/field_help.cpp" line="303"/>
        <source>Ntrans2 × число витков первичной обмотки − W2a.</source>
        <translation>Ntrans2 × primary turns − W2a.</translation>
    </message>
    <message>
        <location filename="../screens/field_help.cpp" line="304"/>
        <source>D1</source>
        <translation>D1</translation>
    </message>
    <message>
        <location filename="../screens/field_help.cpp" line="305"/>
        <source>диаметр провода первичной обмотки</source>
        <translation>wire diameter of the primary</translation>
    </message>
    <message>
        <location filename="../screens/field_help.cpp" line="306"/>
        <location filename="../screens/field_help.cpp" line="312"/>
        <location filename="../screens/field_help.cpp" line="318"/>
        <source>мм</source>
        <translation>mm</translation>
    </message>
    <message>
        <location filename="../screens/field_help.cpp" line="307"/>
        <source>wire diameter of the primary</source>
        <translation>wire diameter of the primary</translation>
    </message>
    <message>
        <location filename="../screens/field_help.cpp" line="308"/>
        <location filename="../screens/field_help.cpp" line="314"/>
        <location filename="../screens/field_help.cpp" line="320"/>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <location filename="../screens/field_help.cpp" line="309"/>
        <source>По r1, числу витков и Lв.</source>
        <translation>From r1, the turns and Lw.</translation>
    </message>
    <message>
        <location filename="../screens/field_help.cpp" line="310"/>
        <source>D2a</source>
        <translation>D2a</translation>
    </message>
    <message>
        <location filename="../screens/field_help.cpp" line="311"/>
        <source>диаметр провода вторичной обмотки до отвода</source>
        <translation>wire diameter of the secondary up to the tap</translation>
    </message>
    <message>
        <location filename="../screens/field_help.cpp" line="313"/>
        <source>wire diameter of the secondary up to the tap</source>
        <translation>wire diameter of the secondary up to the tap</translation>
    </message>
    <message>
        <location filename="../screens/field_help.cpp" line="315"/>
        <location filename="../screens/field_help.cpp" line="321"/>
        <source>По r2, числу витков и Lв.</source>
        <translation>From r2, the turns and Lw.</translation>
    </message>
    <message>
        <location filename="../screens/field_help.cpp" line="316"/>
        <source>D2b</source>
        <translation>D2b</translation>
    </message>
    <message>
        <location filename="../screens/field_help.cpp" line="317"/>
        <source>диаметр провода второй части вторичной обмотки</source>
        <translation>wire diameter of the second part of the secondary</translation>
    </message>
    <message>
        <location filename="../screens/field_help.cpp" line="319"/>
        <source>wire diameter of the second part of the secondary</source>
        <translation>wire diameter of the second part of the secondary</translation>
    </message>
    <message>
        <location filename="../screens/field_help.cpp" line="522"/>
        <source>%1 — %2</source>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <location filename="../screens/field_help.cpp" line="524"/>
        <source>%1 — %2, %3</source>
        <translation>%1 — %2, %3</translation>
    </message>
    <message>
        <location filename="../screens/field_help.cpp" line="528"/>
        <source>%1 — %2 (%3)</source>
        <translation>%1 — %2 (%3)</translation>
    </message>
    <message>
        <location filename="../screens/field_help.cpp" line="530"/>
        <source>%1 — %2, %3 (%4, %5)</source>
        <translation>%1 — %2, %3 (%4, %5)</translation>
    </message>
</context>
<context>
    <name>otcalc::GridCharacteristicPicture</name>
    <message>
        <location filename="../screens/pictures/grid_characteristic_picture.cpp" line="77"/>
        <source>, мА</source>
        <translation>, mA</translation>
    </message>
    <message>
        <location filename="../screens/pictures/grid_characteristic_picture.cpp" line="80"/>
        <source>, В</source>
        <translation>, V</translation>
    </message>
    <message>
        <location filename="../screens/pictures/grid_characteristic_picture.cpp" line="122"/>
        <source>6П1П</source>
        <translation>6P1P</translation>
    </message>
    <message>
        <location filename="../screens/pictures/grid_characteristic_picture.cpp" line="126"/>
        <source>э</source>
        <translation>g2</translation>
    </message>
    <message>
        <location filename="../screens/pictures/grid_characteristic_picture.cpp" line="127"/>
        <source>&#x2009;= 170 В</source>
        <translation>&#x2009;= 170 V</translation>
    </message>
</context>
<context>
    <name>otcalc::HelpWindow</name>
    <message>
        <location filename="../screens/help/help_window.cpp" line="53"/>
        <source>Обозначения</source>
        <translation>Symbols</translation>
    </message>
    <message>
        <location filename="../screens/help/help_window.cpp" line="55"/>
        <source>Обозначение</source>
        <translation>Symbol</translation>
    </message>
    <message>
        <location filename="../screens/help/help_window.cpp" line="55"/>
        <source>Значение</source>
        <translation>Meaning</translation>
    </message>
    <message>
        <location filename="../screens/help/help_window.cpp" line="55"/>
        <source>Единица</source>
        <translation>Unit</translation>
    </message>
    <message>
        <location filename="../screens/help/help_window.cpp" line="55"/>
        <source>По-английски</source>
        <translation>English term</translation>
    </message>
    <message>
        <location filename="../screens/help/help_window.cpp" line="55"/>
        <source>Где взять</source>
        <translation>Where to get it</translation>
    </message>
    <message>
        <location filename="../screens/help/help_window.cpp" line="67"/>
        <source>В полях ввода дробная часть числа отделяется точкой: 0.85, а не 0,85. Запятая заканчивает число: «0,85» читается как 0. Пустое поле читается как 0.</source>
        <translation>In the input boxes a point separates the fractional part of a number: 0.85, not 0,85. A comma ends the number: “0,85” reads as 0. An empty box reads as 0.</translation>
    </message>
</context>
<context>
    <name>otcalc::InputScreen</name>
    <message>
        <location filename="../screens/stage/input_screen.cpp" line="29"/>
        <source>Iam (mA)</source>
        <translation>Iam (mA)</translation>
    </message>
    <message>
        <location filename="../screens/stage/input_screen.cpp" line="30"/>
        <source>Iao(mA)</source>
        <translation>Iao (mA)</translation>
    </message>
    <message>
        <location filename="../screens/stage/input_screen.cpp" line="31"/>
        <source>I&apos;a (mA)</source>
        <translation>I&apos;a (mA)</translation>
    </message>
    <message>
        <location filename="../screens/stage/input_screen.cpp" line="32"/>
        <source>I1 (mA)</source>
        <translation>I1 (mA)</translation>
    </message>
    <message>
        <location filename="../screens/stage/input_screen.cpp" line="33"/>
        <source>I2 (mA)</source>
        <translation>I2 (mA)</translation>
    </message>
    <message>
        <location filename="../screens/stage/input_screen.cpp" line="34"/>
        <source>Iэ2 (mA)</source>
        <translation>Ig2₂ (mA)</translation>
    </message>
    <message>
        <location filename="../screens/stage/input_screen.cpp" line="35"/>
        <source>Iэ1(mA)</source>
        <translation>Ig2₁ (mA)</translation>
    </message>
    <message>
        <location filename="../screens/stage/input_screen.cpp" line="36"/>
        <source>Uao</source>
        <translation>Uao</translation>
    </message>
    <message>
        <location filename="../screens/stage/input_screen.cpp" line="37"/>
        <source>Uaмин</source>
        <translation>Ua min</translation>
    </message>
    <message>
        <location filename="../screens/stage/input_screen.cpp" line="38"/>
        <source>U1</source>
        <translation>U1</translation>
    </message>
    <message>
        <location filename="../screens/stage/input_screen.cpp" line="39"/>
        <source>U2</source>
        <translation>U2</translation>
    </message>
    <message>
        <location filename="../screens/stage/input_screen.cpp" line="40"/>
        <source>Uэ</source>
        <translation>Ug2</translation>
    </message>
    <message>
        <location filename="../screens/stage/input_screen.cpp" line="83"/>
        <source>Ввод данных</source>
        <translation>Data Entry</translation>
    </message>
    <message>
        <location filename="../screens/stage/input_screen.cpp" line="116"/>
        <source>Количество ламп в плече</source>
        <translation>Valves per arm</translation>
    </message>
    <message>
        <location filename="../screens/stage/input_screen.cpp" line="118"/>
        <source>Paдоп одной лампы (Вт)</source>
        <translation>Pa max per valve (W)</translation>
    </message>
    <message>
        <location filename="../screens/stage/input_screen.cpp" line="120"/>
        <source>Сопротивление нагрузок (Ом)</source>
        <translation>Load resistances (Ω)</translation>
    </message>
    <message>
        <location filename="../screens/stage/input_screen.cpp" line="122"/>
        <source>Fнижн (Гц)</source>
        <translation>Fn (Hz)</translation>
    </message>
    <message>
        <location filename="../screens/stage/input_screen.cpp" line="124"/>
        <source>Снижение усиления на Fнижн (дБ)</source>
        <translation>Gain drop at Fn (dB)</translation>
    </message>
    <message>
        <location filename="../screens/stage/input_screen.cpp" line="126"/>
        <source>1 =</source>
        <translation>1 =</translation>
    </message>
    <message>
        <location filename="../screens/stage/input_screen.cpp" line="128"/>
        <source>2 =</source>
        <translation>2 =</translation>
    </message>
    <message>
        <location filename="../screens/stage/input_screen.cpp" line="131"/>
        <source>Рассчитать</source>
        <translation>Calculate</translation>
    </message>
</context>
<context>
    <name>otcalc::ReadingMark</name>
    <message>
        <location filename="../screens/reading_mark.cpp" line="237"/>
        <source>Прочитано: %1. Десятичный разделитель — точка</source>
        <translation>Read as: %1. The decimal separator is a point</translation>
    </message>
</context>
<context>
    <name>otcalc::ReportSaving</name>
    <message>
        <location filename="../screens/report_saving.cpp" line="54"/>
        <source>Сохранение отчёта</source>
        <translation>Save Report</translation>
    </message>
    <message>
        <location filename="../screens/report_saving.cpp" line="55"/>
        <source>Не удалось сохранить отчёт в файл
%1
%2</source>
        <translation>Could not save the report to the file
%1
%2</translation>
    </message>
</context>
<context>
    <name>otcalc::ResponsePlot</name>
    <message>
        <location filename="../screens/pictures/response_plot.cpp" line="286"/>
        <source>Спад усиления на низких частотах, дБ: по прежним данным</source>
        <translation>Low-frequency gain drop, dB: from previous data</translation>
    </message>
    <message>
        <location filename="../screens/pictures/response_plot.cpp" line="287"/>
        <location filename="../screens/pictures/response_plot.cpp" line="348"/>
        <source>Спад усиления на низких частотах, дБ</source>
        <translation>Low-frequency gain drop, dB</translation>
    </message>
    <message>
        <location filename="../screens/pictures/response_plot.cpp" line="292"/>
        <source>Нет данных: нужны Rэг, L1 и Fn рассчитанного трансформатора</source>
        <translation>No data: Req, L1 and Fn of a calculated transformer are needed</translation>
    </message>
    <message>
        <location filename="../screens/pictures/response_plot.cpp" line="208"/>
        <location filename="../screens/pictures/response_plot.cpp" line="302"/>
        <source>f, Гц</source>
        <translation>f, Hz</translation>
    </message>
    <message>
        <location filename="../screens/pictures/response_plot.cpp" line="169"/>
        <source> к</source>
        <translation> k</translation>
    </message>
    <message>
        <location filename="../screens/pictures/response_plot.cpp" line="202"/>
        <source>Уровень по всей полосе, дБ: по прежним данным</source>
        <translation>Level across the band, dB: from the previous data</translation>
    </message>
    <message>
        <location filename="../screens/pictures/response_plot.cpp" line="202"/>
        <source>Уровень по всей полосе, дБ</source>
        <translation>Level across the band, dB</translation>
    </message>
    <message>
        <location filename="../screens/pictures/response_plot.cpp" line="323"/>
        <source>Fn = %1 Гц, −%2 дБ</source>
        <translation>Fn = %1 Hz, −%2 dB</translation>
    </message>
    <message>
        <location filename="../screens/pictures/response_plot.cpp" line="350"/>
        <source>не удалось начать рисунок SVG</source>
        <translation>could not start the SVG drawing</translation>
    </message>
    <message>
        <location filename="../screens/pictures/response_plot.cpp" line="352"/>
        <source>не удалось закончить рисунок SVG</source>
        <translation>could not finish the SVG drawing</translation>
    </message>
    <message>
        <location filename="../screens/pictures/response_plot.cpp" line="360"/>
        <source>не удалось записать рисунок PNG</source>
        <translation>could not write the PNG image</translation>
    </message>
</context>
<context>
    <name>otcalc::SaveReportDialog</name>
    <message>
        <location filename="../screens/save_report_dialog.cpp" line="35"/>
        <source>Сохранить как</source>
        <translation>Save As</translation>
    </message>
    <message>
        <location filename="../screens/save_report_dialog.cpp" line="36"/>
        <source>%1
Этот файл не существует.
Создать его?</source>
        <translation>%1
This file does not exist.
Create it?</translation>
    </message>
</context>
<context>
    <name>otcalc::ScreenFlow</name>
    <message>
        <location filename="../screens/screen_flow_designs.cpp" line="228"/>
        <source>Поле %1 не содержит числа.</source>
        <translation>The box %1 does not hold a number.</translation>
    </message>
    <message>
        <location filename="../screens/screen_flow_designs.cpp" line="289"/>
        <source>Проект сохранён: %1</source>
        <translation>Design saved: %1</translation>
    </message>
    <message>
        <location filename="../screens/screen_flow_marks.cpp" line="93"/>
        <source>Расчёт заменил набранное здесь значение %1.</source>
        <translation>A calculation replaced the value %1 typed here.</translation>
    </message>
    <message>
        <location filename="../screens/screen_flow_marks.cpp" line="125"/>
        <source>Отметки серым — для прежнего требуемого сечения. %1</source>
        <translation>The gray marks are for the previous required cross-section. %1</translation>
    </message>
    <message>
        <location filename="../screens/screen_flow_marks.cpp" line="201"/>
        <source>Ввод данных</source>
        <translation>Data Entry</translation>
    </message>
    <message>
        <location filename="../screens/screen_flow_marks.cpp" line="202"/>
        <source>Данные не восстановлены: поле %1 не содержит числа.</source>
        <translation>The data were not recovered: the box %1 does not hold a number.</translation>
    </message>
    <message>
        <location filename="../screens/screen_flow_curves.cpp" line="57"/>
        <source>Ключ %1: «%2» не читается; он сохранится как был.</source>
        <translation>Key %1: “%2” cannot be read; it is saved as it was.</translation>
    </message>
    <message>
        <location filename="../screens/screen_flow_curves.cpp" line="67"/>
        <source>Характеристики лампы</source>
        <translation>Valve Characteristics</translation>
    </message>
    <message>
        <location filename="../screens/screen_flow_curves.cpp" line="68"/>
        <source>%1
Калибровка, метки и точки проекта на месте; они сохранятся с ним.</source>
        <translation>%1
The design’s calibration, marks and points are kept; they are saved with it.</translation>
    </message>
    <message>
        <location filename="../screens/screen_flow_sheet.cpp" line="69"/>
        <source>Расчёт выходного трансформатора</source>
        <translation>Output Transformer Design</translation>
    </message>
    <message>
        <location filename="../screens/screen_flow_sheet.cpp" line="77"/>
        <source>проект не сохранён</source>
        <translation>design not saved</translation>
    </message>
    <message>
        <location filename="../screens/screen_flow_sheet.cpp" line="95"/>
        <source>Экспорт в PDF</source>
        <translation>Export to PDF</translation>
    </message>
    <message>
        <location filename="../screens/screen_flow_sheet.cpp" line="96"/>
        <source>Не удалось сохранить лист в файл
%1
%2</source>
        <translation>Could not save the sheet to the file
%1
%2</translation>
    </message>
    <message>
        <location filename="../screens/screen_flow_sheet.cpp" line="120"/>
        <source>Лист сохранён: %1</source>
        <translation>Sheet saved: %1</translation>
    </message>
    <message>
        <location filename="../screens/screen_flow_sheet.cpp" line="129"/>
        <source>Печать листа расчёта</source>
        <translation>Print the Design Sheet</translation>
    </message>
    <message>
        <location filename="../screens/screen_flow_sheet.cpp" line="135"/>
        <location filename="../screens/screen_flow_sheet.cpp" line="143"/>
        <source>Печать</source>
        <translation>Print</translation>
    </message>
    <message>
        <location filename="../screens/screen_flow_sheet.cpp" line="136"/>
        <source>Не удалось начать печать на «%1».</source>
        <translation>Could not start printing on “%1”.</translation>
    </message>
    <message>
        <location filename="../screens/screen_flow_sheet.cpp" line="144"/>
        <source>Печать не завершена.</source>
        <translation>Printing not finished.</translation>
    </message>
    <message>
        <location filename="../screens/screen_flow_sheet.cpp" line="147"/>
        <source>Лист отправлен на печать</source>
        <translation>Sheet sent to the printer</translation>
    </message>
    <message>
        <location filename="../screens/screen_flow_sheet.cpp" line="156"/>
        <source>Предварительный просмотр</source>
        <translation>Print Preview</translation>
    </message>
</context>
<context>
    <name>otcalc::SheetPainter</name>
    <message>
        <location filename="../screens/sheet_painter.cpp" line="92"/>
        <source>стр. %1 из %2</source>
        <translation>page %1 of %2</translation>
    </message>
    <message>
        <location filename="../screens/sheet_painter.cpp" line="350"/>
        <location filename="../screens/sheet_painter.cpp" line="360"/>
        <source>не удалось начать документ PDF</source>
        <translation>could not start the PDF document</translation>
    </message>
    <message>
        <location filename="../screens/sheet_painter.cpp" line="364"/>
        <source>не удалось закончить документ PDF</source>
        <translation>could not finish the PDF document</translation>
    </message>
    <message>
        <location filename="../screens/sheet_painter.cpp" line="368"/>
        <source>документ PDF получился пустым</source>
        <translation>the PDF document came out empty</translation>
    </message>
    <message>
        <location filename="../screens/sheet_anode_diagram.cpp" line="40"/>
        <source>Точки расчёта на Ia–Ua</source>
        <translation>Design points on Ia–Ua</translation>
    </message>
    <message>
        <location filename="../screens/sheet_anode_diagram.cpp" line="48"/>
        <source>Нет данных: нужны Iam, Ua min и Uao</source>
        <translation>No data: Iam, Ua min and Uao are needed</translation>
    </message>
    <message>
        <location filename="../screens/sheet_anode_diagram.cpp" line="81"/>
        <source>Ua, В</source>
        <translation>Ua, V</translation>
    </message>
    <message>
        <location filename="../screens/sheet_anode_diagram.cpp" line="83"/>
        <source>Ia, мА</source>
        <translation>Ia, mA</translation>
    </message>
    <message>
        <location filename="../screens/sheet_anode_diagram.cpp" line="118"/>
        <source>A (%1 В; %2 мА)</source>
        <translation>A (%1 V; %2 mA)</translation>
    </message>
    <message>
        <location filename="../screens/sheet_anode_diagram.cpp" line="121"/>
        <source>B (%1 В)</source>
        <translation>B (%1 V)</translation>
    </message>
    <message>
        <location filename="../screens/sheet_anode_diagram.cpp" line="129"/>
        <source>Pa доп = %1 Вт</source>
        <translation>Pa max = %1 W</translation>
    </message>
</context>
<context>
    <name>otcalc::StaleMark</name>
    <message>
        <location filename="../screens/stale_mark.cpp" line="32"/>
        <source>«Рассчитать» в окне «Ввод данных»</source>
        <translation>“Calculate” in the “Data Entry” window</translation>
    </message>
    <message>
        <location filename="../screens/stale_mark.cpp" line="34"/>
        <source>верхняя «Пересчитать»</source>
        <translation>the upper “Recalculate”</translation>
    </message>
    <message>
        <location filename="../screens/stale_mark.cpp" line="36"/>
        <source>«Дальше»</source>
        <translation>“Next”</translation>
    </message>
    <message>
        <location filename="../screens/stale_mark.cpp" line="40"/>
        <source>нижняя «Пересчитать»</source>
        <translation>the lower “Recalculate”</translation>
    </message>
    <message>
        <location filename="../screens/stale_mark.cpp" line="49"/>
        <source>Не соответствует текущим данным: каскад рассчитан заново, а трансформатор ещё нет.</source>
        <translation>Out of date: the stage has been calculated again, the transformer not yet.</translation>
    </message>
    <message>
        <location filename="../screens/stale_mark.cpp" line="53"/>
        <source>Не соответствует текущим данным (изменено: %1).</source>
        <translation>Out of date (changed: %1).</translation>
    </message>
    <message>
        <location filename="../screens/stale_mark.cpp" line="58"/>
        <source>Обновится после: %1.</source>
        <translation>Brought up to date by: %1.</translation>
    </message>
    <message>
        <location filename="../screens/stale_mark.cpp" line="59"/>
        <source>, затем </source>
        <translation>, then </translation>
    </message>
    <message>
        <location filename="../screens/stale_mark.cpp" line="61"/>
        <source>К.П.Д. и Bm при этом снова берутся из таблиц.</source>
        <translation>The efficiency and Bm are then taken from the tables again.</translation>
    </message>
</context>
<context>
    <name>otcalc::StartScreen</name>
    <message>
        <location filename="../screens/stage/start_screen.cpp" line="31"/>
        <source>Расчёт двухтактного усилителя НЧ на экранированных лампах в классе B — версия 1.0</source>
        <translation>Push-pull class-B audio amplifier on screen-grid valves — version 1.0</translation>
    </message>
    <message>
        <location filename="../screens/stage/start_screen.cpp" line="44"/>
        <source>декабрь 2026</source>
        <translation>December 2026</translation>
    </message>
    <message>
        <location filename="../screens/stage/start_screen.cpp" line="53"/>
        <source> Напряжение смещения определяется путём проведения линии, совпадающей с прямолинейным участком сеточной характеристики. (см.Рис)</source>
        <translation> The grid bias is found by drawing a line along the straight part of the grid characteristic. (see Fig.)</translation>
    </message>
</context>
<context>
    <name>otcalc::TransformerScreen</name>
    <message>
        <location filename="../screens/stage/transformer_screen.cpp" line="190"/>
        <source>Расчёт трансформатора</source>
        <translation>Transformer Design</translation>
    </message>
    <message>
        <location filename="../screens/stage/transformer_screen.cpp" line="244"/>
        <source>Pвых (Вт)</source>
        <translation>Pout (W)</translation>
    </message>
    <message>
        <location filename="../screens/stage/transformer_screen.cpp" line="245"/>
        <source>К.П.Д. Вых. Трансформатора</source>
        <translation>Output transformer efficiency</translation>
    </message>
    <message>
        <location filename="../screens/stage/transformer_screen.cpp" line="247"/>
        <source>Ra (Om)</source>
        <translation>Ra (Ω)</translation>
    </message>
    <message>
        <location filename="../screens/stage/transformer_screen.cpp" line="248"/>
        <source>Rэг (Ом)</source>
        <translation>Req (Ω)</translation>
    </message>
    <message>
        <location filename="../screens/stage/transformer_screen.cpp" line="253"/>
        <source>Pрассеяния (Вт)</source>
        <translation>Pdiss (W)</translation>
    </message>
    <message>
        <location filename="../screens/stage/transformer_screen.cpp" line="254"/>
        <source>К н. искажений %</source>
        <translation>Distortion %</translation>
    </message>
    <message>
        <location filename="../screens/stage/transformer_screen.cpp" line="255"/>
        <source>L1 (Гн)</source>
        <translation>L1 (H)</translation>
    </message>
    <message>
        <location filename="../screens/stage/transformer_screen.cpp" line="256"/>
        <source>Bm (Гс)</source>
        <translation>Bm (G)</translation>
    </message>
    <message>
        <location filename="../screens/stage/transformer_screen.cpp" line="262"/>
        <source>Р потр (Вт)</source>
        <translation>Pcons (W)</translation>
    </message>
    <message>
        <location filename="../screens/stage/transformer_screen.cpp" line="263"/>
        <source>Требуемое сечение сердечника (см2)</source>
        <translation>Required core cross-section (cm²)</translation>
    </message>
    <message>
        <location filename="../screens/stage/transformer_screen.cpp" line="265"/>
        <source>Ri (Ом)</source>
        <translation>Ri (Ω)</translation>
    </message>
    <message>
        <location filename="../screens/stage/transformer_screen.cpp" line="272"/>
        <source>Pэср(Вт)</source>
        <translation>Pg2 (W)</translation>
    </message>
    <message>
        <location filename="../screens/stage/transformer_screen.cpp" line="273"/>
        <source>Ntrans1</source>
        <translation>Ntrans1</translation>
    </message>
    <message>
        <location filename="../screens/stage/transformer_screen.cpp" line="274"/>
        <source>Ntrans2</source>
        <translation>Ntrans2</translation>
    </message>
    <message>
        <location filename="../screens/stage/transformer_screen.cpp" line="275"/>
        <source>r1 (Ом)</source>
        <translation>r1 (Ω)</translation>
    </message>
    <message>
        <location filename="../screens/stage/transformer_screen.cpp" line="276"/>
        <source>r2 (Ом)</source>
        <translation>r2 (Ω)</translation>
    </message>
    <message>
        <location filename="../screens/stage/transformer_screen.cpp" line="280"/>
        <location filename="../screens/stage/transformer_screen.cpp" line="360"/>
        <source>Пересчитать</source>
        <translation>Recalculate</translation>
    </message>
    <message>
        <location filename="../screens/stage/transformer_screen.cpp" line="302"/>
        <source>Сечение сердечника (см2)</source>
        <translation>Core cross-section (cm²)</translation>
    </message>
    <message>
        <location filename="../screens/stage/transformer_screen.cpp" line="303"/>
        <source>Площадь окна (см2)</source>
        <translation>Window area (cm²)</translation>
    </message>
    <message>
        <location filename="../screens/stage/transformer_screen.cpp" line="304"/>
        <source>Кзап</source>
        <translation>Kfill</translation>
    </message>
    <message>
        <location filename="../screens/stage/transformer_screen.cpp" line="307"/>
        <source>Средняя длина витка (см) </source>
        <translation>Mean turn length (cm) </translation>
    </message>
    <message>
        <location filename="../screens/stage/transformer_screen.cpp" line="309"/>
        <source>Показать таблицу</source>
        <translation>Show Table</translation>
    </message>
    <message>
        <location filename="../screens/stage/transformer_screen.cpp" line="311"/>
        <source>Дальше</source>
        <translation>Next</translation>
    </message>
    <message>
        <location filename="../screens/stage/transformer_screen.cpp" line="320"/>
        <source>E1 (V)</source>
        <translation>E1 (V)</translation>
    </message>
    <message>
        <location filename="../screens/stage/transformer_screen.cpp" line="321"/>
        <source>Индукция в выбранном сердечнике  (Гс)</source>
        <translation>Induction in the chosen core (G)</translation>
    </message>
    <message>
        <location filename="../screens/stage/transformer_screen.cpp" line="325"/>
        <source>первичная обмотка 2 части по</source>
        <translation>primary winding, 2 parts of</translation>
    </message>
    <message>
        <location filename="../screens/stage/transformer_screen.cpp" line="326"/>
        <source>вторичная обмотка</source>
        <translation>secondary winding</translation>
    </message>
    <message>
        <location filename="../screens/stage/transformer_screen.cpp" line="332"/>
        <location filename="../screens/stage/transformer_screen.cpp" line="350"/>
        <source>витков</source>
        <translation>turns</translation>
    </message>
    <message>
        <location filename="../screens/stage/transformer_screen.cpp" line="333"/>
        <location filename="../screens/stage/transformer_screen.cpp" line="351"/>
        <location filename="../screens/stage/transformer_screen.cpp" line="355"/>
        <source>мм</source>
        <translation>mm</translation>
    </message>
    <message>
        <location filename="../screens/stage/transformer_screen.cpp" line="338"/>
        <source>+ витков</source>
        <translation>+ turns</translation>
    </message>
    <message>
        <location filename="../screens/stage/transformer_screen.cpp" line="354"/>
        <source>витков </source>
        <translation>turns </translation>
    </message>
    <message>
        <location filename="../screens/stage/transformer_screen.cpp" line="362"/>
        <source>Сохранить</source>
        <translation>Save</translation>
    </message>
    <message>
        <location filename="../screens/stage/transformer_screen.cpp" line="364"/>
        <source>Выход</source>
        <translation>Exit</translation>
    </message>
    <message>
        <location filename="../screens/stage/transformer_screen.cpp" line="412"/>
        <source>Выберите сердечник и введите :</source>
        <translation>Choose a core and enter:</translation>
    </message>
</context>
<context>
    <name>otcalc::WindingWindow</name>
    <message>
        <location filename="../screens/winding/winding_window.cpp" line="114"/>
        <source>Намотка</source>
        <translation>Winding</translation>
    </message>
    <message>
        <location filename="../screens/winding/winding_window.cpp" line="134"/>
        <source>Провод и витки</source>
        <translation>Wire and Turns</translation>
    </message>
    <message>
        <location filename="../screens/winding/winding_window.cpp" line="135"/>
        <source>Укладка в окно</source>
        <translation>Fit in the Window</translation>
    </message>
    <message>
        <location filename="../screens/winding/winding_window.cpp" line="136"/>
        <source>Раскладка</source>
        <translation>Layout</translation>
    </message>
    <message>
        <location filename="../screens/winding/winding_window.cpp" line="137"/>
        <source>Потери и нагрев</source>
        <translation>Losses and Heating</translation>
    </message>
    <message>
        <location filename="../screens/winding/winding_window.cpp" line="138"/>
        <source>Частотная характеристика</source>
        <translation>Frequency Response</translation>
    </message>
    <message>
        <location filename="../screens/winding/winding_window.cpp" line="139"/>
        <source>Порядок намотки</source>
        <translation>Winding Schedule</translation>
    </message>
    <message>
        <location filename="../screens/winding/winding_window.cpp" line="149"/>
        <source>Сохранить отчёт намотки…</source>
        <translation>Save Winding Report…</translation>
    </message>
    <message>
        <location filename="../screens/winding/winding_window.cpp" line="151"/>
        <source>Экспорт SPICE…</source>
        <translation>Export SPICE…</translation>
    </message>
    <message>
        <location filename="../screens/winding/winding_window.cpp" line="154"/>
        <source>Записать трансформатор как подсхему SPICE с испытательной схемой вокруг неё (export for a circuit simulator): ngspice, LTspice</source>
        <translation>Write the transformer as a SPICE subcircuit with a test circuit around it, for a circuit simulator: ngspice, LTspice</translation>
    </message>
    <message>
        <location filename="../screens/winding/winding_window.cpp" line="156"/>
        <source>Скрыть</source>
        <translation>Hide</translation>
    </message>
    <message>
        <location filename="../screens/winding/coil_pages.cpp" line="50"/>
        <source>класс 1 (тонкая эмаль)</source>
        <translation>grade 1 (thin enamel)</translation>
    </message>
    <message>
        <location filename="../screens/winding/coil_pages.cpp" line="50"/>
        <source>класс 2 (утолщённая эмаль)</source>
        <translation>grade 2 (thick enamel)</translation>
    </message>
    <message>
        <location filename="../screens/winding/coil_pages.cpp" line="51"/>
        <source>Эмалевая изоляция по IEC 60317-0-1:</source>
        <translation>Enamel insulation to IEC 60317-0-1:</translation>
    </message>
    <message>
        <location filename="../screens/winding/coil_pages.cpp" line="52"/>
        <source>Класс эмали провода (enamel grade): наибольший диаметр с изоляцией по IEC 60317-0-1, табл. 1; класс 2 толще и надёжнее</source>
        <translation>Enamel grade of the wire: the largest overall diameter by IEC 60317-0-1, table 1; grade 2 is thicker and more robust</translation>
    </message>
    <message>
        <location filename="../screens/winding/coil_pages.cpp" line="55"/>
        <source>ряд R 20</source>
        <translation>R 20 series</translation>
    </message>
    <message>
        <location filename="../screens/winding/coil_pages.cpp" line="55"/>
        <source>ряды R 20 и R 40 (промежуточные)</source>
        <translation>R 20 and R 40 series (intermediate)</translation>
    </message>
    <message>
        <location filename="../screens/winding/coil_pages.cpp" line="55"/>
        <source>Размеры:</source>
        <translation>Sizes:</translation>
    </message>
    <message>
        <location filename="../screens/winding/coil_pages.cpp" line="56"/>
        <source>Ряд номинальных диаметров (wire sizes): R 20 — размеры, что есть у всех; R 40 — промежуточные размеры IEC 60317-0-1 (их диаметр с изоляцией взят по следующему размеру R 20, как верхняя граница)</source>
        <translation>Series of nominal diameters: R 20 — the sizes everyone has; R 40 — the intermediate sizes of IEC 60317-0-1 (their overall diameter taken from the next R 20 size, as an upper bound)</translation>
    </message>
    <message>
        <location filename="../screens/winding/coil_pages.cpp" line="64"/>
        <location filename="../screens/winding/figure_pages.cpp" line="190"/>
        <source>Обмотка</source>
        <translation>Winding</translation>
    </message>
    <message>
        <location filename="../screens/winding/coil_pages.cpp" line="65"/>
        <location filename="../screens/winding/coil_pages.cpp" line="220"/>
        <location filename="../screens/winding/figure_pages.cpp" line="190"/>
        <source>Витков</source>
        <translation>Turns</translation>
    </message>
    <message>
        <location filename="../screens/winding/coil_pages.cpp" line="66"/>
        <source>Расчётный
⌀, мм</source>
        <translation>Computed
⌀, mm</translation>
    </message>
    <message>
        <location filename="../screens/winding/coil_pages.cpp" line="67"/>
        <source>Ближайший
стандартный, мм</source>
        <translation>Nearest
standard, mm</translation>
    </message>
    <message>
        <location filename="../screens/winding/coil_pages.cpp" line="68"/>
        <source>⌀ с изоляцией
не более, мм</source>
        <translation>Overall ⌀
at most, mm</translation>
    </message>
    <message>
        <location filename="../screens/winding/coil_pages.cpp" line="69"/>
        <source>AWG</source>
        <translation>AWG</translation>
    </message>
    <message>
        <location filename="../screens/winding/coil_pages.cpp" line="70"/>
        <source>Выбранный
провод, мм</source>
        <translation>Chosen
wire, mm</translation>
    </message>
    <message>
        <location filename="../screens/winding/coil_pages.cpp" line="182"/>
        <source>Толщина каждой из двух щёчек каркаса, мм (bobbin cheek, mm): слой занимает высоту окна h без двух щёчек; от 0 до 10 мм</source>
        <translation>Thickness of each of the two bobbin cheeks, mm: a layer fills the window height h less the two cheeks; 0 to 10 mm</translation>
    </message>
    <message>
        <location filename="../screens/winding/coil_pages.cpp" line="186"/>
        <source>Толщина гильзы каркаса, мм (bobbin tube, mm): катушка входит в ширину окна b без гильзы; от 0 до 10 мм</source>
        <translation>Thickness of the bobbin tube, mm: the coil fits into the window width b less the tube; 0 to 10 mm</translation>
    </message>
    <message>
        <location filename="../screens/winding/coil_pages.cpp" line="189"/>
        <source>Зазор до стержня, мм</source>
        <translation>Clearance to the limb, mm</translation>
    </message>
    <message>
        <location filename="../screens/winding/coil_pages.cpp" line="190"/>
        <source>Зазор между катушкой и крайним стержнем, чтобы катушка надевалась и пластины входили, мм (clearance, mm): на практике 0,5–1 мм, больший — для ручной намотки; от 0 до 10 мм</source>
        <translation>Clearance between the coil and the outer limb, so that the coil slides on and the laminations go in, mm: in practice 0.5–1 mm, more for hand winding; 0 to 10 mm</translation>
    </message>
    <message>
        <location filename="../screens/winding/coil_pages.cpp" line="194"/>
        <source>Изоляция между слоями одной обмотки, мм (insulation between layers, mm); от 0 до 2 мм</source>
        <translation>Insulation between the layers of one winding, mm; 0 to 2 mm</translation>
    </message>
    <message>
        <location filename="../screens/winding/coil_pages.cpp" line="197"/>
        <source>Изоляция после каждой секции, мм (insulation between windings, mm); от 0 до 5 мм</source>
        <translation>Insulation after each section, mm; 0 to 5 mm</translation>
    </message>
    <message>
        <location filename="../screens/winding/coil_pages.cpp" line="199"/>
        <source>Наружная изоляция, мм</source>
        <translation>Outer wrap, mm</translation>
    </message>
    <message>
        <location filename="../screens/winding/coil_pages.cpp" line="200"/>
        <source>Бумага или лента поверх последней секции, мм (outer wrap, mm): те же 2–4 витка, что между обмотками; от 0 до 5 мм</source>
        <translation>Paper or tape over the last section, mm: the same 2–4 turns as between windings; 0 to 5 mm</translation>
    </message>
    <message>
        <location filename="../screens/winding/coil_pages.cpp" line="204"/>
        <source>Во сколько раз слой толще диаметра провода с изоляцией, без единиц (winding build factor): неплотная укладка витков; от 1 до 2</source>
        <translation>How many times a layer is thicker than the overall wire diameter, no unit (winding build factor): loose laying of the turns; 1 to 2</translation>
    </message>
    <message>
        <location filename="../screens/winding/coil_pages.cpp" line="207"/>
        <source>Коэффициент укладки по оси</source>
        <translation>Axial laying factor</translation>
    </message>
    <message>
        <location filename="../screens/winding/coil_pages.cpp" line="208"/>
        <source>Шаг витка в слое к диаметру провода с изоляцией, без единиц (axial laying factor): около 1,05 для провода 0,3–1,5 мм (Белопольский, Каретникова, Пикалова, «Расчёт трансформаторов и дросселей малой мощности»); от 1 до 2</source>
        <translation>Turn pitch in a layer to the overall wire diameter, no unit: about 1.05 for wire of 0.3–1.5 mm (Belopolsky, Karetnikova, Pikalova, “Design of Low-Power Transformers and Chokes”); 1 to 2</translation>
    </message>
    <message>
        <location filename="../screens/winding/coil_pages.cpp" line="212"/>
        <source>скруглённые</source>
        <translation>rounded</translation>
    </message>
    <message>
        <location filename="../screens/winding/coil_pages.cpp" line="212"/>
        <source>прямые (с запасом)</source>
        <translation>square (with margin)</translation>
    </message>
    <message>
        <location filename="../screens/winding/coil_pages.cpp" line="212"/>
        <source>Углы витка</source>
        <translation>Turn corners</translation>
    </message>
    <message>
        <location filename="../screens/winding/coil_pages.cpp" line="213"/>
        <source>Как виток огибает углы гильзы (turn corners): скруглённые — средний виток 2(a + c) + 8·гильза + 2π·x (McLyman, MLT), прямые — + 8·x, оценка сверху</source>
        <translation>How a turn goes round the tube’s corners: rounded — mean turn 2(a + c) + 8·tube + 2π·x (McLyman, MLT), square — + 8·x, an upper estimate</translation>
    </message>
    <message>
        <location filename="../screens/winding/coil_pages.cpp" line="73"/>
        <source>R цепи
в расчёте, Ом</source>
        <translation>Circuit R
in the design, Ω</translation>
    </message>
    <message>
        <location filename="../screens/winding/coil_pages.cpp" line="74"/>
        <source>Ток, А</source>
        <translation>Current, A</translation>
    </message>
    <message>
        <location filename="../screens/winding/coil_pages.cpp" line="75"/>
        <source>Плотность
тока, А/мм²</source>
        <translation>Current
density, A/mm²</translation>
    </message>
    <message>
        <location filename="../screens/winding/coil_pages.cpp" line="139"/>
        <source>Ошибка Raa с нагрузкой 1, %</source>
        <translation>Raa error with load 1, %</translation>
    </message>
    <message>
        <location filename="../screens/winding/coil_pages.cpp" line="141"/>
        <source>Ошибка Raa с нагрузкой 2, %</source>
        <translation>Raa error with load 2, %</translation>
    </message>
    <message>
        <location filename="../screens/winding/coil_pages.cpp" line="145"/>
        <source>Ультралинейный отвод, % W1/2</source>
        <translation>Ultralinear tap, % of W1/2</translation>
    </message>
    <message>
        <location filename="../screens/winding/coil_pages.cpp" line="146"/>
        <source>Отвод экранной сетки на каждой половине первичной, % её витков от средней точки (ultralinear tap, % of each half from the centre tap); 0 — без отводов</source>
        <translation>Screen-grid tap on each half of the primary, % of its turns from the center tap; 0 — no taps</translation>
    </message>
    <message>
        <location filename="../screens/winding/coil_pages.cpp" line="151"/>
        <source>Сначала округляется вся вторичная W2 (половина — вверх), затем на ней ставится отвод W2a: округление частей порознь не прибавляет витка к W2. Ошибка Raa — отклонение сопротивления нагрузки, приведённого к аноду, от расчётного: Raa·((Nрасч/Nнамот)² − 1), примерно вдвое больше ошибки отношения и обратного знака.</source>
        <translation>First the whole secondary W2 is rounded (a half upwards), then the tap W2a is placed on it: rounding the parts separately does not add a turn to W2. The Raa error is the deviation of the load resistance referred to the anode from the design value: Raa·((Ndesign/Nwound)² − 1), about twice the ratio error, with the opposite sign.</translation>
    </message>
    <message>
        <location filename="../screens/winding/winding_window.cpp" line="238"/>
        <source>ближайший</source>
        <translation>nearest</translation>
    </message>
    <message>
        <location filename="../screens/winding/coil_pages.cpp" line="116"/>
        <location filename="../report/winding_report.cpp" line="59"/>
        <source>Целые витки</source>
        <translation>Whole turns</translation>
    </message>
    <message>
        <location filename="../screens/winding/coil_pages.cpp" line="71"/>
        <source>R цепи
при 20 °C, Ом</source>
        <translation>Circuit R
at 20 °C, Ω</translation>
    </message>
    <message>
        <location filename="../screens/winding/coil_pages.cpp" line="72"/>
        <source>R цепи при
t раб., Ом</source>
        <translation>Circuit R at
working t, Ω</translation>
    </message>
    <message>
        <location filename="../screens/winding/coil_pages.cpp" line="95"/>
        <source>Провод этой обмотки (wire): «ближайший» — самый тонкий стандартный не тоньше расчётного (для параллельных вторичных — расчётного, делённого на √m)</source>
        <translation>Wire of this winding: “nearest” — the thinnest standard wire not thinner than the calculated one (for parallel secondaries, the calculated one divided by √m)</translation>
    </message>
    <message>
        <location filename="../screens/winding/coil_pages.cpp" line="118"/>
        <source>Половина первичной W1/2</source>
        <translation>Half of the primary W1/2</translation>
    </message>
    <message>
        <location filename="../screens/winding/coil_pages.cpp" line="118"/>
        <source>Первичная W1 = 2 × W1/2</source>
        <translation>Primary W1 = 2 × W1/2</translation>
    </message>
    <message>
        <location filename="../screens/winding/coil_pages.cpp" line="119"/>
        <location filename="../report/winding_texts.cpp" line="128"/>
        <source>Вторичная, часть 1 W2a</source>
        <translation>Secondary, part 1 W2a</translation>
    </message>
    <message>
        <location filename="../screens/winding/coil_pages.cpp" line="119"/>
        <location filename="../report/winding_texts.cpp" line="130"/>
        <source>Вторичная, часть 2 W2b</source>
        <translation>Secondary, part 2 W2b</translation>
    </message>
    <message>
        <location filename="../screens/winding/coil_pages.cpp" line="120"/>
        <source>Вторичная W2 = W2a + W2b</source>
        <translation>Secondary W2 = W2a + W2b</translation>
    </message>
    <message>
        <location filename="../screens/winding/coil_pages.cpp" line="122"/>
        <source>в расчёте</source>
        <translation>in the design</translation>
    </message>
    <message>
        <location filename="../screens/winding/coil_pages.cpp" line="123"/>
        <source>наматывать</source>
        <translation>to wind</translation>
    </message>
    <message>
        <location filename="../screens/winding/coil_pages.cpp" line="135"/>
        <source>Ошибка Ntrans1 = W2a/W1, %</source>
        <translation>Error of Ntrans1 = W2a/W1, %</translation>
    </message>
    <message>
        <location filename="../screens/winding/coil_pages.cpp" line="137"/>
        <source>Ошибка Ntrans2 = W2/W1, %</source>
        <translation>Error of Ntrans2 = W2/W1, %</translation>
    </message>
    <message>
        <location filename="../screens/winding/coil_pages.cpp" line="170"/>
        <source>Сердечник:</source>
        <translation>Core:</translation>
    </message>
    <message>
        <location filename="../screens/winding/coil_pages.cpp" line="173"/>
        <source>Окно b (ширина), мм</source>
        <translation>Window b (width), mm</translation>
    </message>
    <message>
        <location filename="../screens/winding/coil_pages.cpp" line="174"/>
        <source>b — ширина окна сердечника, мм (core window width, mm): из таблицы при выборе сердечника, или введите</source>
        <translation>b — width of the core window, mm: from the table when a core is picked, or type it in</translation>
    </message>
    <message>
        <location filename="../screens/winding/coil_pages.cpp" line="177"/>
        <source>Окно h (высота), мм</source>
        <translation>Window h (height), mm</translation>
    </message>
    <message>
        <location filename="../screens/winding/coil_pages.cpp" line="178"/>
        <source>h — высота окна сердечника, мм (core window height, mm): из таблицы при выборе сердечника, или введите</source>
        <translation>h — height of the core window, mm: from the table when a core is picked, or type it in</translation>
    </message>
    <message>
        <location filename="../screens/winding/coil_pages.cpp" line="181"/>
        <source>Щёчка каркаса, мм (каждая)</source>
        <translation>Bobbin cheek, mm (each)</translation>
    </message>
    <message>
        <location filename="../screens/winding/coil_pages.cpp" line="185"/>
        <source>Гильза каркаса, мм</source>
        <translation>Bobbin tube, mm</translation>
    </message>
    <message>
        <location filename="../screens/winding/coil_pages.cpp" line="193"/>
        <source>Межслойная изоляция, мм</source>
        <translation>Interlayer insulation, mm</translation>
    </message>
    <message>
        <location filename="../screens/winding/coil_pages.cpp" line="196"/>
        <source>Межобмоточная изоляция, мм</source>
        <translation>Interwinding insulation, mm</translation>
    </message>
    <message>
        <location filename="../screens/winding/coil_pages.cpp" line="203"/>
        <source>Коэффициент разбухания намотки</source>
        <translation>Winding build factor</translation>
    </message>
    <message>
        <location filename="../screens/winding/coil_pages.cpp" line="220"/>
        <source>⌀ с изоляцией, мм</source>
        <translation>Overall ⌀, mm</translation>
    </message>
    <message>
        <location filename="../screens/winding/coil_pages.cpp" line="220"/>
        <location filename="../screens/winding/figure_pages.cpp" line="190"/>
        <source>Секция</source>
        <translation>Section</translation>
    </message>
    <message>
        <location filename="../screens/winding/coil_pages.cpp" line="221"/>
        <source>Витков в слое</source>
        <translation>Turns per layer</translation>
    </message>
    <message>
        <location filename="../screens/winding/coil_pages.cpp" line="221"/>
        <source>Слоёв</source>
        <translation>Layers</translation>
    </message>
    <message>
        <location filename="../screens/winding/coil_pages.cpp" line="221"/>
        <source>Толщина, мм</source>
        <translation>Build-up, mm</translation>
    </message>
    <message>
        <location filename="../screens/winding/coil_pages.cpp" line="222"/>
        <source>Средний виток, см</source>
        <translation>Mean turn, cm</translation>
    </message>
    <message>
        <location filename="../screens/winding/coil_pages.cpp" line="230"/>
        <source>Вся катушка с изоляцией, мм</source>
        <translation>Whole coil with insulation, mm</translation>
    </message>
    <message>
        <location filename="../screens/winding/coil_pages.cpp" line="231"/>
        <source>Толщина катушки над гильзой с наружной изоляцией, мм (coil build-up)</source>
        <translation>Coil build-up over the tube, outer wrap included, mm</translation>
    </message>
    <message>
        <location filename="../screens/winding/coil_pages.cpp" line="232"/>
        <source>Есть места (b − гильза − зазор), мм</source>
        <translation>Room (b − tube − clearance), mm</translation>
    </message>
    <message>
        <location filename="../screens/winding/coil_pages.cpp" line="233"/>
        <source>Ширина окна без гильзы и зазора, мм (room for the coil)</source>
        <translation>Window width less the tube and the clearance, mm</translation>
    </message>
    <message>
        <location filename="../screens/winding/coil_pages.cpp" line="234"/>
        <source>Заполнение ширины окна (b − гильза), %</source>
        <translation>Fill of the window width (b − tube), %</translation>
    </message>
    <message>
        <location filename="../screens/winding/coil_pages.cpp" line="235"/>
        <source>Толщина катушки в долях ширины окна без гильзы, % (build-up over window width)</source>
        <translation>Coil build-up as a share of the window width less the tube, %</translation>
    </message>
    <message>
        <location filename="../screens/winding/coil_pages.cpp" line="236"/>
        <source>Медь в окне / Кзап</source>
        <translation>Copper in window / Kfill</translation>
    </message>
    <message>
        <location filename="../screens/winding/coil_pages.cpp" line="237"/>
        <source>Сечение меди всех витков к площади окна b·h, рядом — коэффициент заполнения, принятый при проверке сердечника (copper fill vs Kfill)</source>
        <translation>Copper cross-section of all turns to the window area b·h; beside it, the fill factor taken in the core check</translation>
    </message>
    <message>
        <location filename="../screens/winding/coil_pages.cpp" line="240"/>
        <source>Средний виток каждой обмотки, см</source>
        <translation>Mean turn of each winding, cm</translation>
    </message>
    <message>
        <location filename="../screens/winding/coil_pages.cpp" line="241"/>
        <source>Длина провода обмотки, делённая на её витки (each winding&apos;s own mean turn), см: по слоям от размеров a × c сердечника, гильзы и толщины под обмоткой</source>
        <translation>Wire length of a winding divided by its turns, cm: layer by layer from the core’s a × c, the tube and the build-up under the winding</translation>
    </message>
    <message>
        <location filename="../screens/winding/coil_pages.cpp" line="244"/>
        <source>Толще провод</source>
        <translation>Thicker wire</translation>
    </message>
    <message>
        <location filename="../screens/winding/coil_pages.cpp" line="245"/>
        <source>Самый толстый размер ряда, с которым катушка ещё помещается с зазором, если утолщить только этот провод (a thicker wire that still fits)</source>
        <translation>The thickest size of the series with which the coil still fits with its clearance, if only this wire is made thicker</translation>
    </message>
    <message>
        <location filename="../screens/winding/figure_pages.cpp" line="50"/>
        <source>П – В (первичная, затем вторичная)</source>
        <translation>P – S (primary, then secondary)</translation>
    </message>
    <message>
        <location filename="../screens/winding/figure_pages.cpp" line="50"/>
        <source>П/2 – В – П/2</source>
        <translation>P/2 – S – P/2</translation>
    </message>
    <message>
        <location filename="../screens/winding/figure_pages.cpp" line="50"/>
        <source>чередование секций</source>
        <translation>interleaved sections</translation>
    </message>
    <message>
        <location filename="../screens/winding/figure_pages.cpp" line="51"/>
        <source>Раскладка обмоток</source>
        <translation>Winding layout</translation>
    </message>
    <message>
        <location filename="../screens/winding/figure_pages.cpp" line="52"/>
        <source>Порядок секций от гильзы (winding layout): П — первичная, В — вторичная; половины первичной размещены симметрично, как нужно классу B</source>
        <translation>Order of the sections from the tube: P — primary, S — secondary; the primary halves lie symmetrically, as class B needs</translation>
    </message>
    <message>
        <location filename="../screens/winding/figure_pages.cpp" line="56"/>
        <source>параллельно</source>
        <translation>parallel</translation>
    </message>
    <message>
        <location filename="../screens/winding/figure_pages.cpp" line="56"/>
        <source>последовательно</source>
        <translation>series</translation>
    </message>
    <message>
        <location filename="../screens/winding/figure_pages.cpp" line="56"/>
        <source>Секции вторичной</source>
        <translation>Secondary sections</translation>
    </message>
    <message>
        <location filename="../screens/winding/figure_pages.cpp" line="57"/>
        <source>Как соединены секции вторичной (secondary sections): параллельно — каждая несёт всю W2 со своим отводом; последовательно — вместе составляют W2, отвод на стыке секций</source>
        <translation>How the secondary sections are connected: parallel — each carries the whole W2 with its own tap; series — together they make W2, the tap at a joint of sections</translation>
    </message>
    <message>
        <location filename="../screens/winding/figure_pages.cpp" line="61"/>
        <source>Секций первичной n</source>
        <translation>Primary sections n</translation>
    </message>
    <message>
        <location filename="../screens/winding/figure_pages.cpp" line="62"/>
        <source>Число секций первичной при чередовании (primary sections), 1–8; n = m или m + 1</source>
        <translation>Number of primary sections when interleaved, 1–8; n = m or m + 1</translation>
    </message>
    <message>
        <location filename="../screens/winding/figure_pages.cpp" line="65"/>
        <source>Секций вторичной m</source>
        <translation>Secondary sections m</translation>
    </message>
    <message>
        <location filename="../screens/winding/figure_pages.cpp" line="66"/>
        <source>Число секций вторичной при чередовании (secondary sections), 1–8</source>
        <translation>Number of secondary sections when interleaved, 1–8</translation>
    </message>
    <message>
        <location filename="../screens/winding/figure_pages.cpp" line="71"/>
        <source>ε межслойной изоляции</source>
        <translation>ε interlayer insulation</translation>
    </message>
    <message>
        <location filename="../report/winding_texts.cpp" line="104"/>
        <source>Относительная диэлектрическая проницаемость изоляции между слоями (permittivity), 1–20%1</source>
        <translation>Relative permittivity of the insulation between layers, 1–20%1</translation>
    </message>
    <message>
        <location filename="../screens/winding/figure_pages.cpp" line="74"/>
        <source>ε межобмоточной изоляции</source>
        <translation>ε interwinding insulation</translation>
    </message>
    <message>
        <location filename="../report/winding_texts.cpp" line="106"/>
        <source>Относительная диэлектрическая проницаемость изоляции между обмотками (permittivity), 1–20%1</source>
        <translation>Relative permittivity of the insulation between windings, 1–20%1</translation>
    </message>
    <message>
        <location filename="../screens/winding/figure_pages.cpp" line="77"/>
        <source>ε эмали</source>
        <translation>ε enamel</translation>
    </message>
    <message>
        <location filename="../report/winding_texts.cpp" line="30"/>
        <source>Бумага, пропитанная лаком</source>
        <translation>Varnish-impregnated paper</translation>
    </message>
    <message>
        <location filename="../report/winding_texts.cpp" line="31"/>
        <source>Плёнка полиэфирная (лавсан)</source>
        <translation>Polyester film (PET)</translation>
    </message>
    <message>
        <location filename="../report/winding_texts.cpp" line="32"/>
        <source>Фторопласт-4 (ПТФЭ)</source>
        <translation>PTFE</translation>
    </message>
    <message>
        <location filename="../screens/winding/figure_pages.cpp" line="78"/>
        <source>Относительная диэлектрическая проницаемость эмали провода (enamel permittivity), 1–20: полиуретан, полиэфиримид — 3…4</source>
        <translation>Relative permittivity of the wire enamel, 1–20: polyurethane, polyesterimide — 3…4</translation>
    </message>
    <message>
        <location filename="../screens/winding/figure_pages.cpp" line="102"/>
        <source>Сталь</source>
        <translation>Steel</translation>
    </message>
    <message>
        <location filename="../screens/winding/figure_pages.cpp" line="103"/>
        <source>Марка стали пластин (steel grade): удельные потери P1,0/50 — наибольшие по ГОСТ 21427.3 (1511), ГОСТ 21427.1 (3411, 3413), EN 10106 (M330-50A); при выборе подставляются в поля ниже</source>
        <translation>Grade of the lamination steel: specific losses P1.0/50 — the largest by GOST 21427.3 (1511), GOST 21427.1 (3411, 3413), EN 10106 (M330-50A); put into the boxes below when chosen</translation>
    </message>
    <message>
        <location filename="../screens/winding/figure_pages.cpp" line="107"/>
        <source>P1,0/50, Вт/кг</source>
        <translation>P1.0/50, W/kg</translation>
    </message>
    <message>
        <location filename="../screens/winding/figure_pages.cpp" line="108"/>
        <source>Удельные потери стали при 1 Тл и 50 Гц, Вт/кг (specific loss): пересчёт ∝ B² и ∝ f^1,3; от 0,05 до 30</source>
        <translation>Specific loss of the steel at 1 T and 50 Hz, W/kg: scaled ∝ B² and ∝ f^1.3; 0.05 to 30</translation>
    </message>
    <message>
        <location filename="../screens/winding/figure_pages.cpp" line="112"/>
        <source>μ при малой индукции</source>
        <translation>μ at low induction</translation>
    </message>
    <message>
        <location filename="../screens/winding/figure_pages.cpp" line="113"/>
        <source>Относительная проницаемость собранного сердечника при малой индукции (initial permeability): 500 — измерено на собранном сердечнике M330-50A, для прочих марок принято то же; от 10 до 10⁶</source>
        <translation>Relative permeability of the assembled core at low induction: 500 — measured on an assembled M330-50A core, the same taken for other grades; 10 to 10⁶</translation>
    </message>
    <message>
        <location filename="../screens/winding/figure_pages.cpp" line="126"/>
        <source>Зазор в сердечнике, мм</source>
        <translation>Core air gap, mm</translation>
    </message>
    <message>
        <location filename="../screens/winding/figure_pages.cpp" line="127"/>
        <source>Суммарный немагнитный зазор в пути потока, мм (air gap): 0 для двухтактного каскада — пластины вперекрышку, постоянные токи анодов взаимно гасятся; от 0 до 10</source>
        <translation>Total non-magnetic gap in the flux path, mm: 0 for a push-pull stage — interleaved laminations, the anodes’ DC currents cancel; 0 to 10</translation>
    </message>
    <message>
        <location filename="../screens/winding/figure_pages.cpp" line="130"/>
        <source>задана</source>
        <translation>typed</translation>
    </message>
    <message>
        <location filename="../screens/winding/figure_pages.cpp" line="130"/>
        <source>по потерям</source>
        <translation>from losses</translation>
    </message>
    <message>
        <location filename="../screens/winding/figure_pages.cpp" line="131"/>
        <source>Рабочая температура</source>
        <translation>Working temperature</translation>
    </message>
    <message>
        <location filename="../screens/winding/figure_pages.cpp" line="132"/>
        <source>Рабочая температура меди (working temperature): заданная, или окружающая плюс перегрев от потерь, найденный вместе с сопротивлениями</source>
        <translation>Working temperature of the copper: typed, or the ambient plus the temperature rise from the losses, found together with the resistances</translation>
    </message>
    <message>
        <location filename="../screens/winding/figure_pages.cpp" line="136"/>
        <source>t раб., °C</source>
        <translation>Working t, °C</translation>
    </message>
    <message>
        <location filename="../screens/winding/figure_pages.cpp" line="137"/>
        <source>Рабочая температура обмоток, °C (working temperature): 75 °C — условная температура, к которой приводят потери трансформаторов (IEC 60076-1); от −40 до 200</source>
        <translation>Working temperature of the windings, °C: 75 °C — the reference temperature transformer losses are referred to (IEC 60076-1); −40 to 200</translation>
    </message>
    <message>
        <location filename="../screens/winding/figure_pages.cpp" line="140"/>
        <source>t окружающая, °C</source>
        <translation>Ambient t, °C</translation>
    </message>
    <message>
        <location filename="../screens/winding/figure_pages.cpp" line="141"/>
        <source>Температура воздуха вокруг трансформатора, °C (ambient), для температуры по потерям; от −40 до 60</source>
        <translation>Temperature of the air around the transformer, °C, for the temperature from losses; −40 to 60</translation>
    </message>
    <message>
        <location filename="../screens/winding/figure_pages.cpp" line="173"/>
        <source>Верхняя частота, Гц</source>
        <translation>Upper frequency, Hz</translation>
    </message>
    <message>
        <location filename="../screens/winding/figure_pages.cpp" line="174"/>
        <source>Верхняя частота, которую надо пропустить, Гц (target upper frequency): на ней уровень должен быть в пределах ± допустимого на Fn спада; 20 кГц — верх звукового диапазона (IEC 60268); от 1000 до 200000</source>
        <translation>Upper frequency to be passed, Hz: there the level must be within ± the gain drop allowed at Fn; 20 kHz — the top of the audio range (IEC 60268); 1000 to 200000</translation>
    </message>
    <message>
        <location filename="../screens/winding/figure_pages.cpp" line="177"/>
        <source>Сохранить график…</source>
        <translation>Save Plot…</translation>
    </message>
    <message>
        <location filename="../screens/winding/figure_pages.cpp" line="190"/>
        <source>Слой</source>
        <translation>Layer</translation>
    </message>
    <message>
        <location filename="../screens/winding/figure_pages.cpp" line="191"/>
        <source>Витки с … по</source>
        <translation>Turns … to</translation>
    </message>
    <message>
        <location filename="../screens/winding/figure_pages.cpp" line="191"/>
        <source>Отводы</source>
        <translation>Taps</translation>
    </message>
    <message>
        <location filename="../screens/winding/figure_pages.cpp" line="191"/>
        <source>Изоляция после</source>
        <translation>Insulation after</translation>
    </message>
    <message>
        <location filename="../screens/winding/figure_pages.cpp" line="198"/>
        <source>Слой за слоем от гильзы: каждая секция начинается у одной щёчки, слои идут туда и обратно; все обмотки в одну сторону. Счёт витков: половина A — от анода A, половина B — от средней точки, вторичная — от общего вывода через отвод. Отвод после витка N — в конце N-го витка.</source>
        <translation>Layer by layer from the tube: each section starts at one cheek, the layers go back and forth; all windings in one direction. Turns are counted: half A — from anode A, half B — from the center tap, the secondary — from the common lead through the tap. A tap after turn N is at the end of the N-th turn.</translation>
    </message>
    <message>
        <location filename="../report/winding_texts.cpp" line="126"/>
        <source>Первичная W1</source>
        <translation>Primary W1</translation>
    </message>
    <message>
        <location filename="../report/winding_texts.cpp" line="138"/>
        <source>W1/2 A</source>
        <translation>W1/2 A</translation>
    </message>
    <message>
        <location filename="../report/winding_texts.cpp" line="140"/>
        <source>W1/2 B</source>
        <translation>W1/2 B</translation>
    </message>
    <message>
        <location filename="../report/winding_texts.cpp" line="142"/>
        <source>W2a</source>
        <translation>W2a</translation>
    </message>
    <message>
        <location filename="../report/winding_texts.cpp" line="146"/>
        <source>W2b</source>
        <translation>W2b</translation>
    </message>
    <message>
        <location filename="../report/winding_texts.cpp" line="157"/>
        <source>П%1</source>
        <translation>P%1</translation>
    </message>
    <message>
        <location filename="../report/winding_texts.cpp" line="157"/>
        <source>В%1</source>
        <translation>S%1</translation>
    </message>
    <message>
        <location filename="../report/winding_texts.cpp" line="158"/>
        <source>%1 (копия %2): %3</source>
        <translation>%1 (copy %2): %3</translation>
    </message>
    <message>
        <location filename="../report/winding_texts.cpp" line="159"/>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location filename="../report/winding_texts.cpp" line="164"/>
        <source>Токи при полной мощности, синус (действующие значения): половина первичной обмотки в классе B проводит полуволны своего плеча, I1 = √(2·Pвых / (η·Raa)); вторичная часть 1 — ток нагрузки, которая через неё идёт, √(Pвых / min(Rн1, Rн2)); часть 2 — ток нагрузки 2, √(Pвых / Rн2). Ток покоя не учтён. Сопротивление меди каждой обмотки — по её собственному среднему витку, слой за слоем: R20 = ρ·длина / (π·d²/4), ρ = 1/58 Ом·мм²/м, при рабочей температуре R = R20·(1 + 0,00393·(t − 20 °C)) (IEC 60028); цепь нагрузки 1 — W2a, цепь нагрузки 2 — W2a и W2b последовательно. Знак ⚠ и красный цвет — намотанное сопротивление при рабочей температуре больше принятого в расчёте. Провод: IEC 60317-0-1, ряды R 20 и R 40; AWG по ASTM B258.</source>
        <translation>Currents at full power, sine (RMS): in class B a half of the primary carries the half-waves of its arm, I1 = √(2·Pout / (η·Raa)); secondary part 1 — the current of the load that goes through it, √(Pout / min(RL1, RL2)); part 2 — the current of load 2, √(Pout / RL2). The quiescent current is not included. Copper resistance of each winding by its own mean turn, layer by layer: R20 = ρ·length / (π·d²/4), ρ = 1/58 Ω·mm²/m, at the working temperature R = R20·(1 + 0.00393·(t − 20 °C)) (IEC 60028); load circuit 1 — W2a, load circuit 2 — W2a and W2b in series. The ⚠ sign and red — the wound resistance at the working temperature is larger than the one the design assumed. Wire: IEC 60317-0-1, series R 20 and R 40; AWG by ASTM B258.</translation>
    </message>
    <message>
        <location filename="../report/winding_texts.cpp" line="179"/>
        <source>Допущения: слой занимает высоту окна h без двух щёчек, шаг витка — диаметр с изоляцией × коэффициент укладки; толщина секции = слои × ⌀ × коэффициент разбухания + межслойная изоляция между слоями; после каждой секции — межобмоточная изоляция, поверх последней — наружная. «Помещается» — только если после катушки остаётся зазор до стержня. Витки — целые. По умолчанию: щёчка %1 мм, гильза %2 мм, межслойная %3 мм, межобмоточная %4 мм, коэффициент разбухания %5, укладки %6, наружная изоляция %7 мм, зазор %8 мм.</source>
        <translation>Assumptions: a layer fills the window height h less two cheeks, the turn pitch is the overall diameter × the laying factor; a section’s build-up = layers × ⌀ × build factor + interlayer insulation between layers; after each section, interwinding insulation, over the last one the outer wrap. “Fits” only if the clearance to the limb is left after the coil. Turns are whole. Defaults: cheek %1 mm, tube %2 mm, interlayer %3 mm, interwinding %4 mm, build factor %5, laying factor %6, outer wrap %7 mm, clearance %8 mm.</translation>
    </message>
    <message>
        <location filename="../report/winding_texts.cpp" line="192"/>
        <source>Индукция при Fn и полной мощности: E1 = 4,44·f·W1·B·S. Потери в стали: масса (объём пластин × плотность) × P1,0/50 · B² · (f/50)^1,3. КПД: Pвых / (Pвых + медь + сталь), рядом η расчёта. Поверхность охлаждения — наружные стороны сердечника и торцы катушки; перегрев ΔT = 450·(P/A)^0,826, P/A в Вт/см² (C. W. T. McLyman, Transformer and Inductor Design Handbook). Индуктивность: L = μ0·μe·W1²·S / l, 1/μe = 1/μ + зазор/l; нужная μe = L1·l / (μ0·W1²·S). Спад: 10·lg(1 + (4·Rэг / (2π·f·L))²). Ток намагничивания при Fn: E1 / (2π·Fn·L) — оценка сверху (μ растёт с индукцией).</source>
        <translation>Induction at Fn and full power: E1 = 4.44·f·W1·B·S. Core loss: mass (lamination volume × density) × P1.0/50 · B² · (f/50)^1.3. Efficiency: Pout / (Pout + copper + steel), beside it the design’s η. Cooling surface — the outer faces of the core and the coil’s ends; temperature rise ΔT = 450·(P/A)^0.826, P/A in W/cm² (C. W. T. McLyman, Transformer and Inductor Design Handbook). Inductance: L = μ0·μe·W1²·S / l, 1/μe = 1/μ + gap/l; the μe needed = L1·l / (μ0·W1²·S). Gain drop: 10·lg(1 + (4·Req / (2π·f·L))²). Magnetizing current at Fn: E1 / (2π·Fn·L) — an upper estimate (μ grows with induction).</translation>
    </message>
    <message>
        <location filename="../report/winding_texts.cpp" line="204"/>
        <source>Индуктивность рассеяния, приведённая к первичной, — по энергии поля между и внутри обмоток (формула Фортескью для концентрических обмоток: Ls = μ0·W1²·MLT·(Σ зазоров + Σ толщин / 3) / (N²·h), R. Lee, Electronic Transformers and Circuits, 2-е изд., 1955, §4-8); в классе B работает одна половина первичной, её рассеяние больше. Ёмкости — слой к слою по модели ячейки (Massarini, Kazimierczuk, IEEE Trans. Power Electronics 12(4), 1997), приведённая ко всей первичной — энергетическим методом ((4/3)·C·(N − 1)/N² для одной обмотки). Секции каждой половины первичной соединяются от гильзы наружу, все обмотки мотаются в одну сторону; в П/2 – В – П/2 во внешних секциях рядом лежат A и B, отсюда большая ёмкость между анодами.</source>
        <translation>Leakage inductance referred to the primary, from the field energy between and inside the windings (Fortescue’s formula for concentric windings: Ls = μ0·W1²·MLT·(Σ gaps + Σ build-ups / 3) / (N²·h), R. Lee, Electronic Transformers and Circuits, 2nd ed., 1955, §4-8); in class B one half of the primary works, its leakage is larger. Capacitances — layer to layer by the cell model (Massarini, Kazimierczuk, IEEE Trans. Power Electronics 12(4), 1997), referred to the whole primary by the energy method ((4/3)·C·(N − 1)/N² for one winding). The sections of each primary half are connected from the tube outwards, all windings are wound in one direction; in P/2 – S – P/2 A and B lie side by side in the outer sections, hence a larger anode-to-anode capacitance.</translation>
    </message>
    <message>
        <location filename="../report/winding_texts.cpp" line="219"/>
        <source>окно b — от 2 до 400 мм</source>
        <translation>window b — 2 to 400 mm</translation>
    </message>
    <message>
        <location filename="../report/winding_texts.cpp" line="220"/>
        <source>окно h — от 2 до 400 мм</source>
        <translation>window h — 2 to 400 mm</translation>
    </message>
    <message>
        <location filename="../report/winding_texts.cpp" line="221"/>
        <source>окно b шире, чем позволяет пластина сердечника</source>
        <translation>window b wider than the core’s lamination allows</translation>
    </message>
    <message>
        <location filename="../report/winding_texts.cpp" line="222"/>
        <source>окно h выше, чем позволяет пластина сердечника</source>
        <translation>window h taller than the core’s lamination allows</translation>
    </message>
    <message>
        <location filename="../report/winding_texts.cpp" line="223"/>
        <source>щёчка — от 0 до 10 мм</source>
        <translation>cheek — 0 to 10 mm</translation>
    </message>
    <message>
        <location filename="../report/winding_texts.cpp" line="224"/>
        <source>гильза — от 0 до 10 мм</source>
        <translation>tube — 0 to 10 mm</translation>
    </message>
    <message>
        <location filename="../report/winding_texts.cpp" line="225"/>
        <source>межслойная изоляция — от 0 до 2 мм</source>
        <translation>interlayer insulation — 0 to 2 mm</translation>
    </message>
    <message>
        <location filename="../report/winding_texts.cpp" line="226"/>
        <source>межобмоточная изоляция — от 0 до 5 мм</source>
        <translation>interwinding insulation — 0 to 5 mm</translation>
    </message>
    <message>
        <location filename="../report/winding_texts.cpp" line="227"/>
        <source>коэффициент разбухания — от 1 до 2</source>
        <translation>build factor — 1 to 2</translation>
    </message>
    <message>
        <location filename="../report/winding_texts.cpp" line="228"/>
        <source>коэффициент укладки — от 1 до 2</source>
        <translation>laying factor — 1 to 2</translation>
    </message>
    <message>
        <location filename="../report/winding_texts.cpp" line="229"/>
        <source>наружная изоляция — от 0 до 5 мм</source>
        <translation>outer wrap — 0 to 5 mm</translation>
    </message>
    <message>
        <location filename="../report/winding_texts.cpp" line="230"/>
        <source>зазор до стержня — от 0 до 10 мм</source>
        <translation>clearance to the limb — 0 to 10 mm</translation>
    </message>
    <message>
        <location filename="../report/winding_texts.cpp" line="231"/>
        <source>P1,0/50 — от 0,05 до 30 Вт/кг</source>
        <translation>P1.0/50 — 0.05 to 30 W/kg</translation>
    </message>
    <message>
        <location filename="../report/winding_texts.cpp" line="232"/>
        <source>μ — от 10 до 1000000</source>
        <translation>μ — 10 to 1000000</translation>
    </message>
    <message>
        <location filename="../report/winding_texts.cpp" line="233"/>
        <source>t раб. — от −40 до 200 °C</source>
        <translation>working t — −40 to 200 °C</translation>
    </message>
    <message>
        <location filename="../report/winding_texts.cpp" line="234"/>
        <source>t окружающая — от −40 до 60 °C</source>
        <translation>ambient t — −40 to 60 °C</translation>
    </message>
    <message>
        <location filename="../report/winding_texts.cpp" line="235"/>
        <source>зазор в сердечнике — от 0 до 10 мм</source>
        <translation>core air gap — 0 to 10 mm</translation>
    </message>
    <message>
        <location filename="../report/winding_texts.cpp" line="236"/>
        <source>ультралинейный отвод — больше 0 и меньше 100 %</source>
        <translation>ultralinear tap — above 0 and below 100 %</translation>
    </message>
    <message>
        <location filename="../report/winding_texts.cpp" line="237"/>
        <source>раскладка: секций от 1 до 8, первичных столько же или на одну больше</source>
        <translation>layout: 1 to 8 sections, as many primary ones or one more</translation>
    </message>
    <message>
        <location filename="../report/winding_texts.cpp" line="238"/>
        <source>ε межслойной изоляции — от 1 до 20</source>
        <translation>ε interlayer insulation — 1 to 20</translation>
    </message>
    <message>
        <location filename="../report/winding_texts.cpp" line="239"/>
        <source>ε межобмоточной изоляции — от 1 до 20</source>
        <translation>ε interwinding insulation — 1 to 20</translation>
    </message>
    <message>
        <location filename="../report/winding_texts.cpp" line="240"/>
        <source>ε эмали — от 1 до 20</source>
        <translation>ε enamel — 1 to 20</translation>
    </message>
    <message>
        <location filename="../report/winding_texts.cpp" line="241"/>
        <source>верхняя частота — от 1000 до 200000 Гц</source>
        <translation>upper frequency — 1000 to 200000 Hz</translation>
    </message>
    <message>
        <location filename="../report/winding_texts.cpp" line="255"/>
        <location filename="../report/winding_texts.cpp" line="280"/>
        <source>расчёт вне пределов реального трансформатора: %1</source>
        <translation>the calculation is beyond a real transformer: %1</translation>
    </message>
    <message>
        <location filename="../report/winding_texts.cpp" line="257"/>
        <location filename="../report/winding_texts.cpp" line="282"/>
        <source>значение вне пределов: %1</source>
        <translation>value out of range: %1</translation>
    </message>
    <message>
        <location filename="../report/winding_texts.cpp" line="259"/>
        <source>отвод нельзя намотать: W2a больше W2 (нагрузка 2 меньше нагрузки 1)</source>
        <translation>the tap cannot be wound: W2a is larger than W2 (load 2 is smaller than load 1)</translation>
    </message>
    <message>
        <location filename="../report/winding_texts.cpp" line="261"/>
        <source>нет стандартного провода для обмотки %1</source>
        <translation>no standard wire for winding %1</translation>
    </message>
    <message>
        <location filename="../report/winding_texts.cpp" line="263"/>
        <source>секции раскладки или ультралинейному отводу не хватает витка (%1)</source>
        <translation>a layout section or the ultralinear tap lacks a turn (%1)</translation>
    </message>
    <message>
        <location filename="../report/winding_texts.cpp" line="265"/>
        <source>окно не подходит: между щёчками не остаётся места</source>
        <translation>the window does not suit: no room is left between the cheeks</translation>
    </message>
    <message>
        <location filename="../report/winding_texts.cpp" line="267"/>
        <source>провод обмотки %1 толще высоты слоя</source>
        <translation>the wire of winding %1 is thicker than the layer height</translation>
    </message>
    <message>
        <location filename="../report/winding_texts.cpp" line="269"/>
        <source>потери перегревают катушку выше 250 °C: установившейся температуры нет</source>
        <translation>the losses heat the coil above 250 °C: no steady temperature</translation>
    </message>
    <message>
        <location filename="../report/winding_texts.cpp" line="284"/>
        <source>между соседними слоями нет изоляции: ёмкость не определена</source>
        <translation>no insulation between adjacent layers: the capacitance is undefined</translation>
    </message>
    <message>
        <location filename="../report/winding_texts.cpp" line="288"/>
        <source>цепь не даёт характеристики (%1)</source>
        <translation>the circuit gives no response (%1)</translation>
    </message>
    <message>
        <location filename="../report/winding_texts.cpp" line="294"/>
        <source>выберите сердечник в таблице: для витков нужны его размеры a × c</source>
        <translation>choose a core in the table: the turns need its a × c</translation>
    </message>
    <message>
        <location filename="../report/winding_texts.cpp" line="315"/>
        <source>запас %1 мм сверх зазора</source>
        <translation>%1 mm to spare beyond the clearance</translation>
    </message>
    <message>
        <location filename="../report/winding_texts.cpp" line="76"/>
        <source>не выбран в таблице — выберите сердечник, чтобы рассчитать катушку</source>
        <translation>not chosen in the table — choose a core to design the coil</translation>
    </message>
    <message>
        <location filename="../report/winding_report.cpp" line="31"/>
        <source>Провод (IEC 60317-0-1, эмаль: %1; %2)</source>
        <translation>Wire (IEC 60317-0-1, enamel: %1; %2)</translation>
    </message>
    <message>
        <location filename="../report/winding_report.cpp" line="83"/>
        <source>Катушка в окне</source>
        <translation>Coil in the window</translation>
    </message>
    <message>
        <location filename="../report/winding_report.cpp" line="89"/>
        <source>  щёчка %1 мм, гильза %2 мм, межслойная %3 мм, межобмоточная %4 мм, коэффициент разбухания %5, укладки %6, наружная изоляция %7 мм, зазор %8 мм</source>
        <translation>  cheek %1 mm, tube %2 mm, interlayer %3 mm, interwinding %4 mm, build factor %5, laying factor %6, outer wrap %7 mm, clearance %8 mm</translation>
    </message>
    <message>
        <location filename="../report/winding_report.cpp" line="96"/>
        <source>  раскладка: %1, секции вторичной %2</source>
        <translation>  layout: %1, secondary sections %2</translation>
    </message>
    <message>
        <location filename="../report/winding_report.cpp" line="99"/>
        <source>  %1: %2 проводом %3 мм, %4 в слое, %5, %6 мм, средний виток %7 см</source>
        <translation>  %1: %2 of %3 mm wire, %4 per layer, %5, %6 mm, mean turn %7 cm</translation>
    </message>
    <message>
        <location filename="../report/winding_report.cpp" line="108"/>
        <source>  катушка %1 мм при %2 мм места, заполнение %3 %; медь %4 % окна (Кзап %5 %)</source>
        <translation>  coil %1 mm in %2 mm of room, fill %3 %; copper %4 % of the window (Kfill %5 %)</translation>
    </message>
    <message>
        <location filename="../report/winding_report.cpp" line="112"/>
        <source>  средний виток, см: %1</source>
        <translation>  mean turn, cm: %1</translation>
    </message>
    <message>
        <location filename="../report/winding_report.cpp" line="113"/>
        <source>  толще провод: %1</source>
        <translation>  thicker wire: %1</translation>
    </message>
    <message>
        <location filename="../report/winding_report.cpp" line="120"/>
        <source>Потери, нагрев, индуктивность (сталь %1)</source>
        <translation>Losses, heating, inductance (steel %1)</translation>
    </message>
    <message>
        <location filename="../report/winding_report.cpp" line="124"/>
        <source>Раскладка, рассеяние, ёмкость</source>
        <translation>Layout, leakage, capacitance</translation>
    </message>
    <message>
        <location filename="../report/winding_report.cpp" line="127"/>
        <source>  %1</source>
        <translation>  %1</translation>
    </message>
    <message>
        <location filename="../report/winding_report.cpp" line="131"/>
        <source>Частотная характеристика на низких частотах (по расчёту)</source>
        <translation>Low-frequency response (as designed)</translation>
    </message>
    <message>
        <location filename="../screens/winding/design_entries.cpp" line="207"/>
        <source>Экспорт SPICE</source>
        <translation>Export SPICE</translation>
    </message>
    <message>
        <location filename="../screens/winding/design_entries.cpp" line="209"/>
        <source>Схема SPICE (*.cir)</source>
        <translation>SPICE circuit (*.cir)</translation>
    </message>
    <message>
        <location filename="../screens/winding/design_entries.cpp" line="222"/>
        <location filename="../screens/winding/design_entries.cpp" line="242"/>
        <source>Сохранение схемы SPICE</source>
        <translation>Saving the SPICE Circuit</translation>
    </message>
    <message>
        <location filename="../screens/winding/design_entries.cpp" line="223"/>
        <location filename="../screens/winding/design_entries.cpp" line="243"/>
        <source>Не удалось сохранить схему SPICE в файл
%1
%2</source>
        <translation>Could not save the SPICE circuit to the file
%1
%2</translation>
    </message>
    <message>
        <location filename="../screens/winding/design_entries.cpp" line="225"/>
        <source>обмотки ещё не рассчитаны</source>
        <translation>windings not calculated yet</translation>
    </message>
    <message>
        <location filename="../report/winding_texts.cpp" line="305"/>
        <source>введите размеры окна b × h</source>
        <translation>enter the window size b × h</translation>
    </message>
    <message>
        <location filename="../report/winding_texts.cpp" line="308"/>
        <source>помещается</source>
        <translation>fits</translation>
    </message>
    <message>
        <location filename="../report/winding_texts.cpp" line="308"/>
        <source>не помещается</source>
        <translation>does not fit</translation>
    </message>
    <message>
        <location filename="../report/winding_texts.cpp" line="316"/>
        <source>не хватает %1 мм</source>
        <translation>%1 mm short</translation>
    </message>
    <message>
        <location filename="../report/winding_texts.cpp" line="74"/>
        <source>%1 из таблицы, окно %2 × %3 мм</source>
        <translation>%1 from the table, window %2 × %3 mm</translation>
    </message>
    <message>
        <location filename="../screens/winding/sheet_display.cpp" line="61"/>
        <source>Обмотки ещё не рассчитаны: введите сердечник в окне «Расчёт трансформатора» и нажмите «Дальше».</source>
        <translation>The windings are not calculated yet: enter the core in the “Transformer Design” window and press “Next”.</translation>
    </message>
    <message>
        <location filename="../screens/winding/sheet_display.cpp" line="177"/>
        <source>Значения серым рассчитаны для прежних данных. %1</source>
        <translation>The values in gray were calculated for earlier data. %1</translation>
    </message>
    <message>
        <location filename="../screens/winding/sheet_display.cpp" line="200"/>
        <source>толще 2,5 мм</source>
        <translation>thicker than 2.5 mm</translation>
    </message>
    <message>
        <location filename="../screens/winding/sheet_display.cpp" line="209"/>
        <source>AWG %1 (%2 мм)</source>
        <translation>AWG %1 (%2 mm)</translation>
    </message>
    <message>
        <location filename="../screens/winding/sheet_display.cpp" line="220"/>
        <source>Больше принятого в расчёте: потери и выходное сопротивление выше расчётных</source>
        <translation>Larger than the design assumed: losses and output resistance above the design</translation>
    </message>
    <message>
        <location filename="../screens/winding/sheet_display.cpp" line="221"/>
        <source>Не больше принятого в расчёте</source>
        <translation>Not larger than the design assumed</translation>
    </message>
    <message>
        <location filename="../screens/winding/sheet_display.cpp" line="239"/>
        <source>нельзя намотать</source>
        <translation>cannot be wound</translation>
    </message>
    <message>
        <location filename="../screens/winding/sheet_display.cpp" line="247"/>
        <source>отвод через %1 витков от средней точки на каждой половине (%2 %)</source>
        <translation>tap %1 turns from the center tap on each half (%2 %)</translation>
    </message>
    <message>
        <location filename="../screens/winding/sheet_display.cpp" line="251"/>
        <source>нужен выбранный сердечник</source>
        <translation>needs a chosen core</translation>
    </message>
    <message>
        <location filename="../screens/winding/sheet_display.cpp" line="282"/>
        <source>%1 % при Кзап = %2 %</source>
        <translation>%1 % with Kfill = %2 %</translation>
    </message>
    <message>
        <location filename="../screens/winding/sheet_display.cpp" line="285"/>
        <source>%1 % (Кзап не задан)</source>
        <translation>%1 % (Kfill not given)</translation>
    </message>
    <message>
        <location filename="../report/winding_texts.cpp" line="81"/>
        <source>A %1</source>
        <translation>A %1</translation>
    </message>
    <message>
        <location filename="../report/winding_texts.cpp" line="82"/>
        <source>B %1</source>
        <translation>B %1</translation>
    </message>
    <message>
        <location filename="../report/winding_texts.cpp" line="83"/>
        <source>W2a %1</source>
        <translation>W2a %1</translation>
    </message>
    <message>
        <location filename="../report/winding_texts.cpp" line="84"/>
        <source>W2b %1</source>
        <translation>W2b %1</translation>
    </message>
    <message>
        <location filename="../report/winding_texts.cpp" line="93"/>
        <source>%1 — до %2 мм</source>
        <translation>%1 — up to %2 mm</translation>
    </message>
    <message>
        <location filename="../report/winding_texts.cpp" line="95"/>
        <source>ни один провод нельзя утолщить</source>
        <translation>no wire can be made thicker</translation>
    </message>
    <message>
        <location filename="../report/winding_texts.cpp" line="68"/>
        <source>%1 кГц</source>
        <translation>%1 kHz</translation>
    </message>
    <message>
        <location filename="../report/winding_texts.cpp" line="38"/>
        <source>1511 (Э41), 0,35 мм</source>
        <translation>1511 (E41), 0.35 mm</translation>
    </message>
    <message>
        <location filename="../report/winding_texts.cpp" line="39"/>
        <source>3411 (Э310), 0,35 мм</source>
        <translation>3411 (E310), 0.35 mm</translation>
    </message>
    <message>
        <location filename="../report/winding_texts.cpp" line="40"/>
        <source>3413 (Э330), 0,35 мм</source>
        <translation>3413 (E330), 0.35 mm</translation>
    </message>
    <message>
        <location filename="../report/winding_texts.cpp" line="41"/>
        <source>M330-50A, 0,5 мм</source>
        <translation>M330-50A, 0.5 mm</translation>
    </message>
    <message>
        <location filename="../report/winding_texts.cpp" line="69"/>
        <source>%1 Гц</source>
        <translation>%1 Hz</translation>
    </message>
    <message>
        <location filename="../report/winding_texts.cpp" line="328"/>
        <source>Секций: %1; границ первичная–вторичная: %2</source>
        <translation>Sections: %1; primary–secondary boundaries: %2</translation>
    </message>
    <message>
        <location filename="../report/winding_texts.cpp" line="329"/>
        <source>Рассеяние, приведённое ко всей первичной, мГн (нагрузка 1 / нагрузка 2): обе половины %1 / %2; работает половина A %3 / %4; половина B %5 / %6</source>
        <translation>Leakage referred to the whole primary, mH (load 1 / load 2): both halves %1 / %2; half A working %3 / %4; half B %5 / %6</translation>
    </message>
    <message>
        <location filename="../report/winding_texts.cpp" line="334"/>
        <source>  по формуле Фортескью: %1 мГн</source>
        <translation>  by Fortescue’s formula: %1 mH</translation>
    </message>
    <message>
        <location filename="../report/winding_texts.cpp" line="335"/>
        <source>  по формуле Фортескью: — (нет границы)</source>
        <translation>  by Fortescue’s formula: — (no boundary)</translation>
    </message>
    <message>
        <location filename="../report/winding_texts.cpp" line="338"/>
        <source>Ёмкость, приведённая к аноду–аноду, пФ: слои первичной %1, слои вторичной %2, между обмотками %3; всего %4</source>
        <translation>Capacitance referred to anode-to-anode, pF: primary layers %1, secondary layers %2, between windings %3; total %4</translation>
    </message>
    <message>
        <location filename="../report/winding_texts.cpp" line="341"/>
        <source>Разница сопротивлений половин первичной: %1 %</source>
        <translation>Resistance difference of the primary halves: %1 %</translation>
    </message>
    <message>
        <location filename="../report/winding_texts.cpp" line="355"/>
        <source> — ниже расчётного ⚠</source>
        <translation> — below the design ⚠</translation>
    </message>
    <message>
        <location filename="../report/winding_texts.cpp" line="358"/>
        <source>Индукция при Fn = %1 Гц и полной мощности: %2 Тл</source>
        <translation>Induction at Fn = %1 Hz and full power: %2 T</translation>
    </message>
    <message>
        <location filename="../report/winding_texts.cpp" line="360"/>
        <source>Сталь: масса %1 кг, %2 Вт/кг, потери в стали %3 Вт</source>
        <translation>Steel: mass %1 kg, %2 W/kg, core loss %3 W</translation>
    </message>
    <message>
        <location filename="../report/winding_texts.cpp" line="363"/>
        <source>Потери в меди при %1 °C: первичная %2 Вт; вторичная с нагрузкой 1 %3 Вт, с нагрузкой 2 %4 Вт</source>
        <translation>Copper loss at %1 °C: primary %2 W; secondary with load 1 %3 W, with load 2 %4 W</translation>
    </message>
    <message>
        <location filename="../report/winding_texts.cpp" line="366"/>
        <source>КПД: с нагрузкой 1 %1%2, с нагрузкой 2 %3%4; в расчёте η = %5</source>
        <translation>Efficiency: with load 1 %1%2, with load 2 %3%4; the design’s η = %5</translation>
    </message>
    <message>
        <location filename="../report/winding_texts.cpp" line="370"/>
        <source>Поверхность охлаждения %1 см², потери %2 Вт, перегрев %3 K</source>
        <translation>Cooling surface %1 cm², losses %2 W, temperature rise %3 K</translation>
    </message>
    <message numerus="yes">
        <location filename="../report/winding_texts.cpp" line="372"/>
        <source>Рабочая температура по потерям: %1 °C (установилась за %n шаг.)</source>
        <translation>
            <numerusform>Working temperature from losses: %1 °C (settled in %n step)</numerusform>
            <numerusform>Working temperature from losses: %1 °C (settled in %n steps)</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../report/winding_texts.cpp" line="375"/>
        <source>Рабочая температура задана: %1 °C; по потерям было бы около %2 °C</source>
        <translation>Working temperature typed: %1 °C; from losses it would be about %2 °C</translation>
    </message>
    <message>
        <location filename="../report/winding_texts.cpp" line="378"/>
        <source>Нужная μe = %1; сердечник даёт μe = %2 (μ стали %3)</source>
        <translation>μe needed = %1; the core gives μe = %2 (steel μ %3)</translation>
    </message>
    <message>
        <location filename="../report/winding_texts.cpp" line="381"/>
        <source>L намотанной первичной %1 Гн при L1 = %2 Гн: %3</source>
        <translation>L of the wound primary %1 H with L1 = %2 H: %3</translation>
    </message>
    <message>
        <location filename="../report/winding_texts.cpp" line="383"/>
        <source>L1 достигается</source>
        <translation>L1 reached</translation>
    </message>
    <message>
        <location filename="../report/winding_texts.cpp" line="383"/>
        <source>L1 не достигается ⚠</source>
        <translation>L1 not reached ⚠</translation>
    </message>
    <message>
        <location filename="../report/winding_texts.cpp" line="384"/>
        <source>Спад на Fn: %1 дБ (с L1 расчёта %2 дБ); ток намагничивания при Fn %3 мА (с L1 %4 мА)</source>
        <translation>Gain drop at Fn: %1 dB (with the design’s L1 %2 dB); magnetizing current at Fn %3 mA (with L1 %4 mA)</translation>
    </message>
    <message>
        <location filename="../report/winding_texts.cpp" line="402"/>
        <source>Нагрузка %1, %2, плечо %3: −3 дБ %4 … %5; −1 дБ %6 … %7; подъём %8 дБ; на Fn спад %9 дБ%10; на %11 %12 дБ%13</source>
        <translation>Load %1, %2, arm %3: −3 dB %4 … %5; −1 dB %6 … %7; peak %8 dB; at Fn drop %9 dB%10; at %11 %12 dB%13</translation>
    </message>
    <message>
        <location filename="../screens/winding/response_display.cpp" line="103"/>
        <location filename="../report/winding_texts.cpp" line="406"/>
        <source>намотанный</source>
        <translation>wound</translation>
    </message>
    <message>
        <location filename="../report/winding_texts.cpp" line="406"/>
        <source>по расчёту</source>
        <translation>as designed</translation>
    </message>
    <message>
        <location filename="../report/winding_texts.cpp" line="410"/>
        <location filename="../report/winding_texts.cpp" line="412"/>
        <source> — в норме</source>
        <translation> — within limits</translation>
    </message>
    <message>
        <location filename="../report/winding_texts.cpp" line="410"/>
        <source> — больше допустимого ⚠</source>
        <translation> — more than allowed ⚠</translation>
    </message>
    <message>
        <location filename="../report/winding_texts.cpp" line="412"/>
        <source> — вне допуска ⚠</source>
        <translation> — out of tolerance ⚠</translation>
    </message>
    <message>
        <location filename="../report/winding_texts.cpp" line="415"/>
        <source>Допустимо на обоих краях: ±%1 дБ</source>
        <translation>Allowed at both ends: ±%1 dB</translation>
    </message>
    <message>
        <location filename="../screens/winding/response_display.cpp" line="71"/>
        <source>Частотная характеристика появится после расчёта трансформатора.</source>
        <translation>The frequency response appears once the transformer is calculated.</translation>
    </message>
    <message>
        <location filename="../screens/winding/response_display.cpp" line="76"/>
        <source>Спад = 10·lg(1 + (4·Rэг / (2π·f·L1))²) дБ: Rэг = %1 Ом, L1 = %2 Гн; −3 дБ на %3 Гц; на Fn = %4 Гц спад %5 дБ при допустимом %6 дБ.</source>
        <translation>Drop = 10·lg(1 + (4·Req / (2π·f·L1))²) dB: Req = %1 Ω, L1 = %2 H; −3 dB at %3 Hz; at Fn = %4 Hz the drop is %5 dB, %6 dB allowed.</translation>
    </message>
    <message>
        <location filename="../screens/winding/response_display.cpp" line="83"/>
        <source> Верхний край: %1.</source>
        <translation> Upper end: %1.</translation>
    </message>
    <message>
        <location filename="../screens/winding/response_display.cpp" line="102"/>
        <source>по расчёту (L1)</source>
        <translation>as designed (L1)</translation>
    </message>
    <message>
        <location filename="../screens/winding/response_display.cpp" line="113"/>
        <source>Нагрузка 2 на графике, плечо с более узкой полосой; точки — −1 и −3 дБ намотанного трансформатора.
</source>
        <translation>Load 2 on the graph, the arm with the narrower band; dots — −1 and −3 dB of the wound transformer.
</translation>
    </message>
    <message>
        <location filename="../report/winding_texts.cpp" line="427"/>
        <source>анод A</source>
        <translation>anode A</translation>
    </message>
    <message>
        <location filename="../report/winding_texts.cpp" line="429"/>
        <source>экранная A</source>
        <translation>screen A</translation>
    </message>
    <message>
        <location filename="../report/winding_texts.cpp" line="431"/>
        <source>средняя точка</source>
        <translation>center tap</translation>
    </message>
    <message>
        <location filename="../report/winding_texts.cpp" line="433"/>
        <source>экранная B</source>
        <translation>screen B</translation>
    </message>
    <message>
        <location filename="../report/winding_texts.cpp" line="435"/>
        <source>анод B</source>
        <translation>anode B</translation>
    </message>
    <message>
        <location filename="../report/winding_texts.cpp" line="437"/>
        <source>общий</source>
        <translation>common</translation>
    </message>
    <message>
        <location filename="../report/winding_texts.cpp" line="439"/>
        <source>нагрузка 1</source>
        <translation>load 1</translation>
    </message>
    <message>
        <location filename="../report/winding_texts.cpp" line="443"/>
        <source>нагрузка 2</source>
        <translation>load 2</translation>
    </message>
    <message>
        <location filename="../report/winding_texts.cpp" line="448"/>
        <source>—</source>
        <translation>—</translation>
    </message>
    <message>
        <location filename="../report/winding_texts.cpp" line="450"/>
        <source>межслойная %1 мм</source>
        <translation>interlayer %1 mm</translation>
    </message>
    <message>
        <location filename="../report/winding_texts.cpp" line="452"/>
        <source>межобмоточная %1 мм</source>
        <translation>interwinding %1 mm</translation>
    </message>
    <message>
        <location filename="../report/winding_texts.cpp" line="456"/>
        <source>наружная %1 мм</source>
        <translation>outer %1 mm</translation>
    </message>
    <message>
        <location filename="../report/winding_texts.cpp" line="461"/>
        <source>%1 в начале</source>
        <translation>%1 at the start</translation>
    </message>
    <message>
        <location filename="../report/winding_texts.cpp" line="462"/>
        <source>%1 после витка %2</source>
        <translation>%1 after turn %2</translation>
    </message>
    <message>
        <location filename="../report/winding_texts.cpp" line="467"/>
        <source>%1 … %2</source>
        <translation>%1 … %2</translation>
    </message>
    <message>
        <location filename="../report/winding_report.cpp" line="21"/>
        <source>Намотка выходного трансформатора</source>
        <translation>Winding of the output transformer</translation>
    </message>
    <message>
        <location filename="../report/winding_report.cpp" line="29"/>
        <source>Обмотки не рассчитаны.</source>
        <translation>The windings are not calculated.</translation>
    </message>
    <message>
        <location filename="../report/winding_report.cpp" line="35"/>
        <source>%1: %2 витка, расчётный диаметр %3 мм</source>
        <translation>%1: %2 turns, computed diameter %3 mm</translation>
    </message>
    <message>
        <location filename="../report/winding_report.cpp" line="46"/>
        <source>  R цепи при 20 °C %1 Ом, при %2 °C %3 Ом (в расчёте %4 Ом%5); ток %6 А; плотность тока %7 А/мм²</source>
        <translation>  circuit R at 20 °C %1 Ω, at %2 °C %3 Ω (design %4 Ω%5); current %6 A; current density %7 A/mm²</translation>
    </message>
    <message>
        <location filename="../report/winding_report.cpp" line="54"/>
        <source>, превышено</source>
        <translation>, exceeded</translation>
    </message>
    <message>
        <location filename="../report/winding_report.cpp" line="68"/>
        <source>  ошибка Ntrans1 %1 %, ошибка Ntrans2 %2 %; ошибка Raa с нагрузкой 1 %3 %, с нагрузкой 2 %4 %</source>
        <translation>  Ntrans1 error %1 %, Ntrans2 error %2 %; Raa error with load 1 %3 %, with load 2 %4 %</translation>
    </message>
    <message>
        <location filename="../report/winding_report.cpp" line="74"/>
        <source>  ультралинейные отводы: %1 витков от средней точки на каждой половине (%2 %)</source>
        <translation>  ultralinear taps: %1 turns from the center tap on each half (%2 %)</translation>
    </message>
    <message>
        <location filename="../report/winding_report.cpp" line="78"/>
        <source>  нельзя намотать: витки второй части вторичной обмотки не положительны, или витки и отношения Ntrans вне пределов реальной обмотки</source>
        <translation>  cannot be wound: the turns of the second part of the secondary are not positive, or the turns and the ratios Ntrans lie beyond a real winding</translation>
    </message>
    <message numerus="yes">
        <location filename="../report/winding_report.cpp" line="101"/>
        <source>%n витков</source>
        <translation>
            <numerusform>%n turn</numerusform>
            <numerusform>%n turns</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../report/winding_report.cpp" line="105"/>
        <source>%n слоёв</source>
        <translation>
            <numerusform>%n layer</numerusform>
            <numerusform>%n layers</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../report/winding_report.cpp" line="38"/>
        <source>  ближайший стандартный %1 мм; AWG %2</source>
        <translation>  nearest standard %1 mm; AWG %2</translation>
    </message>
    <message>
        <location filename="../report/winding_report.cpp" line="42"/>
        <source>  выбран %1 мм, с изоляцией не более %2 мм</source>
        <translation>  chosen %1 mm, overall at most %2 mm</translation>
    </message>
    <message>
        <location filename="../report/winding_report.cpp" line="62"/>
        <source>  W1/2 = %1, W1 = %2, W2a = %3, W2b = %4, W2 = %5</source>
        <translation>  W1/2 = %1, W1 = %2, W2a = %3, W2b = %4, W2 = %5</translation>
    </message>
    <message>
        <location filename="../report/winding_report.cpp" line="84"/>
        <source>  сердечник: %1</source>
        <translation>  core: %1</translation>
    </message>
    <message>
        <location filename="../report/winding_report.cpp" line="85"/>
        <source>  окно b × h: %1 × %2 мм</source>
        <translation>  window b × h: %1 × %2 mm</translation>
    </message>
    <message>
        <location filename="../report/winding_report.cpp" line="116"/>
        <source>  итог: %1</source>
        <translation>  result: %1</translation>
    </message>
    <message>
        <location filename="../report/winding_report.cpp" line="117"/>
        <source>  итог: %1, %2</source>
        <translation>  result: %1, %2</translation>
    </message>
    <message>
        <location filename="../report/winding_report.cpp" line="133"/>
        <source>  Rэг = %1 Ом, L1 = %2 Гн, −3 дБ на %3 Гц</source>
        <translation>  Req = %1 Ω, L1 = %2 H, −3 dB at %3 Hz</translation>
    </message>
    <message>
        <location filename="../report/winding_report.cpp" line="139"/>
        <source>  %1 Гц: −%2 дБ</source>
        <translation>  %1 Hz: −%2 dB</translation>
    </message>
    <message>
        <location filename="../report/winding_report.cpp" line="141"/>
        <source>  допустимо на Fn = %1 Гц: −%2 дБ</source>
        <translation>  allowed at Fn = %1 Hz: −%2 dB</translation>
    </message>
    <message>
        <location filename="../report/winding_report.cpp" line="143"/>
        <source>  нет данных</source>
        <translation>  no data</translation>
    </message>
    <message>
        <location filename="../report/winding_report.cpp" line="147"/>
        <source>Порядок намотки (секция, обмотка, слой, витков, витки с … по, отводы, изоляция после)</source>
        <translation>Winding schedule (section, winding, layer, turns, turns … to, taps, insulation after)</translation>
    </message>
    <message>
        <location filename="../report/winding_report.cpp" line="152"/>
        <source>Допущения и формулы</source>
        <translation>Assumptions and formulas</translation>
    </message>
    <message>
        <location filename="../report/winding_report.cpp" line="156"/>
        <source>Спад усиления: 10·lg(1 + (4·Rэг / (2π·f·L1))²) дБ.</source>
        <translation>Gain drop: 10·lg(1 + (4·Req / (2π·f·L1))²) dB.</translation>
    </message>
    <message>
        <location filename="../screens/winding/design_entries.cpp" line="154"/>
        <source>Сохранить отчёт намотки</source>
        <translation>Save Winding Report</translation>
    </message>
    <message>
        <location filename="../screens/winding/design_entries.cpp" line="156"/>
        <source>Текст (*.txt)</source>
        <translation>Text (*.txt)</translation>
    </message>
    <message>
        <location filename="../screens/winding/design_entries.cpp" line="169"/>
        <source>Сохранение отчёта намотки</source>
        <translation>Save Winding Report</translation>
    </message>
    <message>
        <location filename="../screens/winding/design_entries.cpp" line="170"/>
        <source>Не удалось сохранить отчёт в файл
%1
%2</source>
        <translation>Could not save the report to the file
%1
%2</translation>
    </message>
    <message>
        <location filename="../screens/winding/design_entries.cpp" line="181"/>
        <source>Сохранить график</source>
        <translation>Save Plot</translation>
    </message>
    <message>
        <location filename="../screens/winding/design_entries.cpp" line="183"/>
        <source>Рисунок PNG (*.png)</source>
        <translation>PNG image (*.png)</translation>
    </message>
    <message>
        <location filename="../screens/winding/design_entries.cpp" line="183"/>
        <source>Рисунок SVG (*.svg)</source>
        <translation>SVG image (*.svg)</translation>
    </message>
    <message>
        <location filename="../screens/winding/design_entries.cpp" line="196"/>
        <source>Сохранение графика</source>
        <translation>Save Plot</translation>
    </message>
    <message>
        <location filename="../screens/winding/design_entries.cpp" line="197"/>
        <source>Не удалось сохранить график в файл
%1
%2</source>
        <translation>Could not save the plot to the file
%1
%2</translation>
    </message>
</context>
</TS>
