<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>DesignFile</name>
    <message>
        <location filename="../report/design_file.cpp" line="60"/>
        <source>Строка %1, ключ «%2»: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../report/design_file.cpp" line="67"/>
        <source>Файл слишком велик для файла проекта (больше %1 байт).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../report/design_file.cpp" line="144"/>
        <source>Строка 1: нет заголовка «%1 %2», это не файл проекта.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../report/design_file.cpp" line="156"/>
        <source>Строка 1: в заголовке «%1» неверный номер версии.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../report/design_file.cpp" line="168"/>
        <source>Файл проекта записан более новой версией программы: версия формата %1, а эта программа читает версию %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../report/design_file.cpp" line="201"/>
        <source>Строка %1: ожидается строка вида ключ = &quot;текст&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../report/design_file.cpp" line="206"/>
        <source>после ключа нет знака «=».</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../report/design_file.cpp" line="211"/>
        <source>значение должно стоять в двойных кавычках.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../report/design_file.cpp" line="216"/>
        <source>нет закрывающей кавычки.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../report/design_file.cpp" line="224"/>
        <source>управляющий символ в значении.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../report/design_file.cpp" line="272"/>
        <source>Строка %1, ключ «%2»: неизвестная последовательность «%3» в значении.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../report/design_file.cpp" line="281"/>
        <source>лишний текст после закрывающей кавычки.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../report/design_file.cpp" line="480"/>
        <source>Строка %1: текст не в кодировке UTF-8.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../report/design_file.cpp" line="500"/>
        <source>Неизвестный ключ «%1» в строке %2 пропущен.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../report/design_file.cpp" line="508"/>
        <source>Строка %1, ключ «%2»: ключ уже задан в строке %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../report/design_file.cpp" line="526"/>
        <source>Файл проекта «%1» не найден.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../report/design_file.cpp" line="531"/>
        <source>«%1» — это папка, а не файл проекта.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../report/design_file.cpp" line="536"/>
        <source>Файл «%1» слишком велик для файла проекта (больше %2 байт).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../report/design_file.cpp" line="547"/>
        <source>Не удалось прочитать файл проекта «%1»: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>otcalc::AnodeCharacteristicsPicture</name>
    <message>
        <location filename="../screens/pictures/anode_characteristics_picture.cpp" line="155"/>
        <source> В</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../screens/pictures/anode_characteristics_picture.cpp" line="207"/>
        <source>a, мА</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../screens/pictures/anode_characteristics_picture.cpp" line="209"/>
        <source>a, В</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../screens/pictures/anode_characteristics_picture.cpp" line="220"/>
        <source>&#x2009;= 0 В</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../screens/pictures/anode_characteristics_picture.cpp" line="252"/>
        <source>a доп</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../screens/pictures/anode_characteristics_picture.cpp" line="338"/>
        <source>6П1П</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../screens/pictures/anode_characteristics_picture.cpp" line="340"/>
        <source>э</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../screens/pictures/anode_characteristics_picture.cpp" line="340"/>
        <source>&#x2009;= 170 В</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>otcalc::CoreNotice</name>
    <message>
        <location filename="../screens/core_notice.cpp" line="11"/>
        <source>Внимание !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../screens/core_notice.cpp" line="35"/>
        <source>Выберите сердечник с большим сечением</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>otcalc::CoreTablePicture</name>
    <message>
        <location filename="../screens/pictures/core_table_picture.cpp" line="108"/>
        <source>Размеры типовых броневых сердечников из штампованых пластин</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../screens/pictures/core_table_picture.cpp" line="117"/>
        <source>Тип сердечника¹)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../screens/pictures/core_table_picture.cpp" line="118"/>
        <source>Активная площадь сечения, см²</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../screens/pictures/core_table_picture.cpp" line="119"/>
        <source>Площадь окна, см²</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../screens/pictures/core_table_picture.cpp" line="120"/>
        <source>Размеры²), мм</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../screens/pictures/core_table_picture.cpp" line="121"/>
        <source>Средняя длина магнитного пути, см</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../screens/pictures/core_table_picture.cpp" line="122"/>
        <source>Средняя длина витка обмоток, см</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>otcalc::CoreTableScreen</name>
    <message>
        <location filename="../screens/core_table_screen.cpp" line="12"/>
        <source>Таблица</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../screens/core_table_screen.cpp" line="19"/>
        <source>Скрыть</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>otcalc::DissipationNotice</name>
    <message>
        <location filename="../screens/dissipation_notice.cpp" line="35"/>
        <source>Ошибка !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../screens/dissipation_notice.cpp" line="38"/>
        <source>Мощность рассеяния на аноде Ра</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../screens/dissipation_notice.cpp" line="40"/>
        <source>Превышает допустимую</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../screens/dissipation_notice.cpp" line="42"/>
        <source>Назад</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../screens/dissipation_notice.cpp" line="43"/>
        <source>Дальше</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>otcalc::FaultMessage</name>
    <message>
        <location filename="../screens/fault_message.cpp" line="13"/>
        <source>Деление на ноль</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../screens/fault_message.cpp" line="15"/>
        <source>Переполнение</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../screens/fault_message.cpp" line="19"/>
        <source>Недопустимая операция</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../screens/fault_message.cpp" line="24"/>
        <source>Ошибка вычисления</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>otcalc::GridCharacteristicPicture</name>
    <message>
        <location filename="../screens/pictures/grid_characteristic_picture.cpp" line="76"/>
        <source>, мА</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../screens/pictures/grid_characteristic_picture.cpp" line="78"/>
        <source>, В</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../screens/pictures/grid_characteristic_picture.cpp" line="119"/>
        <source>6П1П</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../screens/pictures/grid_characteristic_picture.cpp" line="123"/>
        <source>э</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../screens/pictures/grid_characteristic_picture.cpp" line="123"/>
        <source>&#x2009;= 170 В</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>otcalc::InputScreen</name>
    <message>
        <location filename="../screens/input_screen.cpp" line="26"/>
        <source>Iam (mA)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../screens/input_screen.cpp" line="26"/>
        <source>Iao(mA)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../screens/input_screen.cpp" line="27"/>
        <source>I&apos;a (mA)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../screens/input_screen.cpp" line="27"/>
        <source>I1 (mA)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../screens/input_screen.cpp" line="28"/>
        <source>I2 (mA)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../screens/input_screen.cpp" line="28"/>
        <source>Iэ2 (mA)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../screens/input_screen.cpp" line="29"/>
        <source>Iэ1(mA)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../screens/input_screen.cpp" line="29"/>
        <source>Uao</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../screens/input_screen.cpp" line="30"/>
        <source>Uaмин</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../screens/input_screen.cpp" line="30"/>
        <source>U1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../screens/input_screen.cpp" line="31"/>
        <source>U2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../screens/input_screen.cpp" line="31"/>
        <source>Uэ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../screens/input_screen.cpp" line="98"/>
        <source>Ввод данных</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../screens/input_screen.cpp" line="130"/>
        <source>Количество ламп в плече</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../screens/input_screen.cpp" line="132"/>
        <source>Paдоп одной лампы (Вт)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../screens/input_screen.cpp" line="134"/>
        <source>Сопротивление нагрузок (Ом)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../screens/input_screen.cpp" line="137"/>
        <source>Fнижн (Гц)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../screens/input_screen.cpp" line="139"/>
        <source>Снижение усиления на Fнижн (дБ)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../screens/input_screen.cpp" line="141"/>
        <source>1 =</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../screens/input_screen.cpp" line="143"/>
        <source>2 =</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../screens/input_screen.cpp" line="146"/>
        <source>Рассчитать</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>otcalc::ReportSaving</name>
    <message>
        <location filename="../screens/report_saving.cpp" line="28"/>
        <source>Сохранение отчёта</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../screens/report_saving.cpp" line="29"/>
        <source>Не удалось сохранить отчёт в файл
%1
%2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>otcalc::SaveReportDialog</name>
    <message>
        <location filename="../screens/save_report_dialog.cpp" line="43"/>
        <source>Сохранить как</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../screens/save_report_dialog.cpp" line="44"/>
        <source>%1
Этот файл не существует.
Создать его?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>otcalc::StartScreen</name>
    <message>
        <location filename="../screens/start_screen.cpp" line="33"/>
        <source>Расчёт двухтактного усилителя НЧ на экранированных лампах в классе B — версия 1.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../screens/start_screen.cpp" line="42"/>
        <source>декабрь 2026</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>otcalc::TransformerScreen</name>
    <message>
        <location filename="../screens/transformer_screen.cpp" line="154"/>
        <source>Расчёт трансформатора</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../screens/transformer_screen.cpp" line="179"/>
        <source>Pвых (Вт)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../screens/transformer_screen.cpp" line="180"/>
        <source>К.П.Д. Вых. Трансформатора</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../screens/transformer_screen.cpp" line="181"/>
        <source>Ra (Om)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../screens/transformer_screen.cpp" line="182"/>
        <source>Rэг (Ом)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../screens/transformer_screen.cpp" line="185"/>
        <source>Pрассеяния (Вт)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../screens/transformer_screen.cpp" line="186"/>
        <source>К н. искажений %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../screens/transformer_screen.cpp" line="187"/>
        <source>L1 (Гн)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../screens/transformer_screen.cpp" line="188"/>
        <source>Bm (Гс)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../screens/transformer_screen.cpp" line="191"/>
        <source>Р потр (Вт)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../screens/transformer_screen.cpp" line="192"/>
        <source>Требуемое сечение сердечника (см2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../screens/transformer_screen.cpp" line="193"/>
        <source>Ri (Ом)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../screens/transformer_screen.cpp" line="199"/>
        <source>Pэср(Вт)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../screens/transformer_screen.cpp" line="200"/>
        <source>Ntrans1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../screens/transformer_screen.cpp" line="201"/>
        <source>Ntrans2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../screens/transformer_screen.cpp" line="202"/>
        <source>r1 (Ом)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../screens/transformer_screen.cpp" line="203"/>
        <source>r2 (Ом)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../screens/transformer_screen.cpp" line="207"/>
        <location filename="../screens/transformer_screen.cpp" line="282"/>
        <source>Пересчитать</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../screens/transformer_screen.cpp" line="228"/>
        <source>Сечение сердечника (см2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../screens/transformer_screen.cpp" line="229"/>
        <source>Площадь окна (см2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../screens/transformer_screen.cpp" line="230"/>
        <source>Кзап</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../screens/transformer_screen.cpp" line="232"/>
        <source>Средняя длина витка (см) </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../screens/transformer_screen.cpp" line="234"/>
        <source>Показать таблицу</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../screens/transformer_screen.cpp" line="236"/>
        <source>Дальше</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../screens/transformer_screen.cpp" line="244"/>
        <source>E1 (V)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../screens/transformer_screen.cpp" line="245"/>
        <source>Индукция в выбранном сердечнике  (Гс)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../screens/transformer_screen.cpp" line="248"/>
        <source>первичная обмотка 2 части по</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../screens/transformer_screen.cpp" line="249"/>
        <source>вторичная обмотка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../screens/transformer_screen.cpp" line="255"/>
        <location filename="../screens/transformer_screen.cpp" line="272"/>
        <source>витков</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../screens/transformer_screen.cpp" line="256"/>
        <location filename="../screens/transformer_screen.cpp" line="273"/>
        <location filename="../screens/transformer_screen.cpp" line="277"/>
        <source>мм</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../screens/transformer_screen.cpp" line="261"/>
        <source>+ витков</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../screens/transformer_screen.cpp" line="276"/>
        <source>витков </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../screens/transformer_screen.cpp" line="284"/>
        <source>Сохранить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../screens/transformer_screen.cpp" line="286"/>
        <source>Выход</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../screens/transformer_screen.cpp" line="324"/>
        <source>Выберите сердечник и введите :</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
